/*
 * Lends a mark its arrow from the scene pool, places it and returns it. Joining takes an arrow if
 * none is held and enters the controller's list; leaving undoes both. While listed, the mark is
 * driven by MarkController::PlaceMarks, which asks GetPosition where it stands and calls
 * ShowArrow. The placements and ShowArrow do nothing while no arrow is held.
 */
#include "screens/Mark.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "screens/MarkController.h"

SKY_REFLECT(Mark) {
    SKY_FIELD(arrowPrefab);
    SKY_FIELD(markController);
    SKY_FIELD(offset);
    SKY_FIELD(animateVector);
    SKY_FIELD(animateSpeed);
    SKY_FIELD(enemy);
}

engine::Vec3 Mark::GetPosition() const {
    return position() + offset / 2.0f;
}

void Mark::PlaceAtEdge(engine::Vec3 point, engine::Vec3 direction) {
    AObject* a = arrow.get();
    if (!a) return;
    a->setPosition(point);
    a->setForward(direction.z > 0 ? engine::Vec3(0, 0, 1) : engine::Vec3(0, 0, -1));
}

void Mark::RestOver(engine::Vec3 followed) {
    AObject* a = arrow.get();
    if (!a) return;
    // PingPong runs between 0 and 1, so bob stays within -0.5 to 0.5. With the default fields,
    // time 0.25 gives -0.25 and the arrow stands 0.75 above the thing.
    const float bob = engine::math::PingPong(engine::Time::time() * animateSpeed, 1) - 0.5f;
    a->setPosition(followed + offset + animateVector * bob);
    a->setForward(-offset);
}

void Mark::ShowArrow(bool value) {
    AObject* a = arrow.get();
    if (!a || value == arrowShown_) return;
    arrowShown_ = value;
    for (engine::Renderer* r : a->gameObject().GetComponentsInChildren<engine::Renderer>(true))
        r->setEnabled(value);
}

AObject* Mark::TakeArrow() {
    const AObject* prefab = arrowPrefab.get();
    if (!prefab) return nullptr;
    engine::GameObject* o = SceneResources::Pop(prefab->gameObject(), position(), rotation());
    if (!o) return nullptr;
    o->SetActive(true);
    arrow = o->GetComponent<AObject>();
    // A pooled arrow comes back as it was given: shown, whatever its last owner did.
    arrowShown_ = false;
    // The false set above gets this call past ShowArrow's equality test, so the renderers really
    // are enabled.
    ShowArrow(true);
    return arrow.get();
}

void Mark::GiveArrowBack() {
    AObject* a = arrow.get();
    if (!a) return;
    // A scene being unloaded takes the arrow with it: nothing to pool then.
    if (!a->gameObject().destroyMarked() && !gameObject().destroyMarked()) {
        // An enemy's arrow may be hidden by the edge limit, so it is shown again before the pool
        // can lend it on.
        ShowArrow(true);
        a->gameObject().SetActive(false);
        SceneResources::Push(&a->gameObject());
    }
    arrow = nullptr;
}

void Mark::FindController() {
    if (!markController.get()) markController = MarkController::Find();
}

bool Mark::joined() const {
    const MarkController* c = markController.get();
    return c && c->Contains(this);
}

void Mark::Join() {
    MarkController* c = markController.get();
    // AddMark does not look for duplicates; this test keeps a mark from being listed twice.
    if (!c || c->Contains(this)) return;
    if (!arrow.get()) TakeArrow();
    c->AddMark(this);
}

void Mark::Leave() {
    MarkController* c = markController.get();
    if (c) c->RemoveMark(this);
    GiveArrowBack();
}

void Mark::JoinAtStart() {
    FindController();
    started_ = true;
    Join();
}

void Mark::JoinOnEnable() {
    // Before JoinAtStart has run this does nothing, so the first joining comes after the
    // controller lookup.
    if (started_) Join();
}

void Mark::LeaveOnDisable() {
    if (joined()) Leave();
}

/*
 * Keeps a mark on a cargo box or on the place it is carried to. Followed picks the point, for the
 * mark's position and for the arrow's resting place alike. Start makes the arrow and joins the
 * marks; from then on enabling and disabling only switch the arrow's object.
 */
#include "screens/SupportBoxMark.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "screens/MarkController.h"

SKY_REFLECT(SupportBoxMark) {
    SKY_FIELD(supportBox).Required("the cargo box the mark points at");
}

engine::Vec3 SupportBoxMark::Followed() const {
    const SupportBox* box = supportBox.get();
    if (!box) return position();
    const engine::Transform* destination = box->destinationPoint.get();
    // Both are needed: a carried box without a destination is still marked where it is.
    if (box->airplane() && destination) return destination->position();
    return box->position();
}

engine::Vec3 SupportBoxMark::GetPosition() const {
    // Half the offset is added: with (0, 4, 0) the mark stands 2 above the followed point.
    return Followed() + offset / 2.0f;
}

void SupportBoxMark::SetVisibility(bool visible) {
    if (!visible) RestOver(Followed());
}

void SupportBoxMark::Start() {
    FindController();
    MarkController* controller = markController.get();
    const AObject* prefab = arrowPrefab.get();
    // Without a controller or a template the arrow stays empty, which OnEnable and OnDisable allow
    // for.
    if (!controller || !prefab) return;
    engine::GameObject* copy =
        engine::Runtime::Current().Instantiate(prefab->gameObject(), position(), rotation());
    copy->SetActive(true);
    arrow = copy->GetComponent<AObject>();
    controller->AddMark(this);
}

void SupportBoxMark::OnEnable() {
    if (AObject* a = arrow.get()) a->gameObject().SetActive(true);
}

void SupportBoxMark::OnDisable() {
    AObject* a = arrow.get();
    // An arrow already marked for destruction is left alone.
    if (a && !a->gameObject().destroyMarked()) a->gameObject().SetActive(false);
}

/*
 * Lowers a box at constant speed until its test point is no longer above ground, then leaves an
 * effect in its place. Instantiate and Remove are the two ends of its trip through the scene pool,
 * and Start looks up the world space that Update hands to the ground test.
 */
#include "world/BoxFalldownAnimation.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "world/GameWorldSpace.h"
#include "world/GroundTest.h"

SKY_REFLECT(BoxFalldownAnimation) {
    SKY_FIELD(gravity);
    SKY_FIELD(centerOffset);
    SKY_FIELD(explosionEffect);
    r.Validator([](const BoxFalldownAnimation& a, std::vector<std::string>& problems) {
        if (!(a.gravity > 0))
            problems.push_back("gravity: must be above 0, or the box never reaches the ground");
    });
}

BoxFalldownAnimation* BoxFalldownAnimation::Instantiate(engine::Vec3 position,
                                                        engine::Quat rotation) {
    BoxFalldownAnimation* box =
        SceneResources::Pop<BoxFalldownAnimation>(*this, position, rotation);
    if (box) box->gameObject().SetActive(true);
    return box;
}

void BoxFalldownAnimation::Remove() {
    if (!gameObject().activeSelf()) return; // already given back
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}

void BoxFalldownAnimation::Start() {
    gameWorldSpace = GameWorldSpace::Find();
}

void BoxFalldownAnimation::Update() {
    if (GroundTest::AboveGround(gameWorldSpace.get(), position() + centerOffset)) {
        // There is no acceleration: at 9.8, a frame of 0.1 s lowers the box by 0.98. The box is
        // not snapped to the ground, so the burst may sit up to one step past the contact height.
        setPosition(position() + engine::Vec3(0, -gravity * engine::Time::deltaTime(), 0));
        return;
    }
    if (Effect* e = explosionEffect.get()) e->Instantiate(position(), rotation());
    Remove();
}

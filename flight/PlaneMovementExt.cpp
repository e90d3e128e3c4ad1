/*
 * Flies a plane by the shared flight law, either directly or through an invisible leader that the
 * visible plane trails smoothly. Interpolation creates and removes the leader, and moved() picks
 * which of the two the steps and the location calls work on. Locations can also be packed into one
 * int and, when unpacked, carried forward by the time elapsed.
 */
#include "flight/PlaneMovementExt.h"

#include "core/CompressUtils.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "flight/PlaneFlight.h"

#include <algorithm>

using engine::Transform;
using engine::Vec3;

SKY_REFLECT(PlaneMovementExt) {
    SKY_FIELD(plane);
    SKY_FIELD(speed);
    SKY_FIELD(rotateAngle);
    SKY_FIELD(rotateRadius);
    SKY_FIELD(rallyPoint);
}

Transform* PlaneMovementExt::moved() const {
    if (Transform* leader = rallyPoint.get()) return leader;
    return plane.get();
}

void PlaneMovementExt::OnEnable() {
    // Update leaves this alone, so a loop that swings the nose round does not change it.
    reverse = glm::dot(transform().forward(), Vec3(0, 0, 1)) < 0;
}

void PlaneMovementExt::Update() {
    Transform* target = moved();
    if (!target) return;
    float dt = engine::Time::deltaTime();
    // The leader steps first, so the visible plane chases this frame's pose.
    PlaneFlight::Step(*target, direction, speed, rotateAngle, rotateRadius, dt);

    Transform* leader = rallyPoint.get();
    Transform* visible = plane.get();
    if (!leader || !visible) return;
    // The clamp keeps a long frame from overshooting the leader.
    float t = std::clamp(dt * SMOOTH, 0.f, 1.f);
    visible->setPosition(engine::math::Lerp(visible->position(), leader->position(), t));
    visible->setRotation(engine::math::Slerp(visible->rotation(), leader->rotation(), t));
}

void PlaneMovementExt::Interpolation(bool value) {
    Transform* visible = plane.get();
    if (value) {
        if (!visible || rallyPoint.get()) return;
        auto* leader =
            engine::GameObject::Create("RallyPoint<" + visible->gameObject().name() + ">");
        // Starting at the visible plane's pose avoids a jump when smoothing begins.
        leader->transform().SetPositionAndRotation(visible->position(), visible->rotation());
        rallyPoint = &leader->transform();
        return;
    }
    // From here moved() is the visible plane again, so flight goes on from its smoothed pose, not
    // the leader's.
    if (Transform* leader = rallyPoint.get()) engine::Destroy(&leader->gameObject());
    rallyPoint.reset();
}

int PlaneMovementExt::location() const {
    const Transform* target = moved();
    if (!target) return 0;
    Vec3 p = target->position();
    return CompressUtils::CompressPosition(p.z) + CompressUtils::CompressHeight(p.y) +
           CompressUtils::CompressAngle(target->eulerAngles(), *target, reverse);
}

void PlaneMovementExt::SetLocation(Vec3 position, engine::Quat rotation) {
    if (Transform* target = moved()) target->SetPositionAndRotation(position, rotation);
}

void PlaneMovementExt::SetLocation(int value) {
    Vec3 position(0, CompressUtils::DecompressHeight(value),
                  CompressUtils::DecompressPosition(value));
    // Unpacking uses this object's own `reverse`, as packing does, so both ends must agree on it.
    SetLocation(position, engine::math::Euler(CompressUtils::DecompressAngle(value, reverse)));
}

void PlaneMovementExt::SetLocation(int value, float deltaTime) {
    SetLocation(value);
    Transform* target = moved();
    if (!target) return;
    // One jump covers the whole delay: at speed 6, 0.5 s adds 3 units; in a turn at 120 degrees
    // per second it adds a 60 degree arc.
    if (PlaneFlight::IsStraight(direction)) {
        target->setPosition(target->position() + target->forward() * (speed * deltaTime));
        return;
    }
    PlaneFlight::Turn(*target, direction.y, rotateRadius, deltaTime * rotateAngle);
}

/*
 * Aim records where a turn starts and how long it may take, and Update carries it out frame by
 * frame. A zero direction marks the idle state: Reset sets it, and Update then eases the barrel
 * back to its local rest rotation.
 */
#include "combat/SmoothWeaponAim.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

using engine::Vec3;
namespace math = engine::math;

SKY_REFLECT(SmoothWeaponAim) {
    SKY_FIELD(rotateSpeed);
    SKY_FIELD(resetSpeed);
    SKY_FIELD(aimAngle);
    r.Validator([](const SmoothWeaponAim& aim, std::vector<std::string>& problems) {
        if (!(aim.rotateSpeed > 0))
            problems.push_back("rotateSpeed: must be above 0 degrees per second, or the barrel "
                               "never turns toward its target");
    });
}

namespace {
bool IsZero(Vec3 v) {
    return math::Approximately(v, Vec3(0));
}
float LookAngle(Vec3 a, Vec3 b) {
    return math::Angle(math::Look(a), math::Look(b));
}
} // namespace

bool SmoothWeaponAim::aim() const {
    if (IsZero(direction)) return false;
    return LookAngle(forward(), direction) < aimAngle;
}

// Calling this again in mid-turn keeps the speed, since the time is worked out anew from the angle
// left: 90 degrees at 360 per second take 0.25 s.
void SmoothWeaponAim::Aim(Vec3 vector) {
    direction = vector;
    rotateTimer = 0;
    float angle = LookAngle(forward(), direction);
    // No turn left is done at once; a barrel that may not turn holds where it is.
    if (angle <= 0)
        rotateTime = 0;
    else if (rotateSpeed > 0)
        rotateTime = angle / rotateSpeed;
    else
        rotateTime = std::numeric_limits<float>::infinity();
    previousDirection = forward();
}

void SmoothWeaponAim::Reset() {
    direction = Vec3(0);
}

void SmoothWeaponAim::Update() {
    float dt = engine::Time::deltaTime();
    // Without this return, a turn with a rotateTime of 0 would still snap into place while paused.
    if (dt == 0) return; // paused: neither turn nor rest
    if (!IsZero(direction)) {
        rotateTimer += dt;
        // An infinite rotateTime gives t = 0, which holds the barrel at previousDirection.
        float t = rotateTime > 0 ? std::clamp(rotateTimer / rotateTime, 0.f, 1.f) : 1.f;
        Vec3 wanted = math::Slerp(previousDirection, direction, t);
        setRotation(math::Compose(math::FromTo(forward(), wanted), rotation()));
        return;
    }
    // A share of what is left, so the return slows as it nears rest: at resetSpeed 5, a 0.02 s
    // frame covers a tenth.
    float t = std::clamp(dt * resetSpeed, 0.f, 1.f);
    setLocalRotation(math::Lerp(localRotation(), math::Identity(), t));
}

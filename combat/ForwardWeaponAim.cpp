#include "combat/ForwardWeaponAim.h"

#include "core/Utils.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <glm/glm.hpp>

using engine::Vec3;
namespace math = engine::math;

SKY_REFLECT(ForwardWeaponAim) {
    SKY_FIELD(unit).Required("the aim needs the unit it turns");
    SKY_FIELD(smooth);
    SKY_FIELD(aimAngle);
    r.Validator([](const ForwardWeaponAim& aim, std::vector<std::string>& problems) {
        if (!(aim.smooth > 0))
            problems.push_back("smooth: must be above 0, or the unit never turns to its target");
    });
}

namespace {
bool IsZero(Vec3 v) {
    return math::Approximately(v, Vec3(0));
}
} // namespace

bool ForwardWeaponAim::aim() const {
    const Unit* u = unit.get();
    if (!u || IsZero(direction)) return false;
    return math::Angle(math::Look(u->forward()), math::Look(direction)) < aimAngle;
}

void ForwardWeaponAim::Aim(Vec3 vector) {
    direction = Utils::NoiseFilter(vector, FILTER_RATIO);
}

void ForwardWeaponAim::Reset() {
    direction = Vec3(0);
}

void ForwardWeaponAim::Update() {
    Unit* u = unit.get();
    if (!u || IsZero(direction)) return;
    Vec3 up = Utils::NoiseFilter(u->normal(), FILTER_RATIO);
    if (glm::dot(up, direction) != 0) return; // out of the unit's horizontal plane
    Vec3 from = u->forward();
    float t = std::clamp(engine::Time::deltaTime() * smooth, 0.f, 1.f);
    Vec3 wanted = math::Lerp(from, direction, t);
    // A direction straight behind would keep the share on the unit's own line, so the unit
    // would never start to swing: turn it by the same share of the half turn about its up.
    if (glm::dot(math::Normalize(from), math::Normalize(direction)) < -0.99999f)
        wanted = math::Rotate(math::AngleAxis(180 * t, u->normal()), from);
    u->setRotation(math::Compose(math::FromTo(from, wanted), u->rotation()));
}

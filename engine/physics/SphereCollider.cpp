#include "engine/physics/SphereCollider.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

SKY_REFLECT(SphereCollider) {
    SKY_FIELD(center);
    SKY_FIELD(radius);
}

Vec3 SphereCollider::worldCenter() const {
    // Most spheres sit on their node; its position skips a full matrix product, which is the
    // larger part of a bullet's cost in the contact test.
    if (center == Vec3(0)) return transform().position();
    return transform().TransformPoint(center);
}

float SphereCollider::worldRadius() const {
    const Vec3 s = glm::abs(transform().lossyScale());
    return radius * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::bounds() const {
    return {worldCenter(), Vec3(worldRadius())};
}

void SphereCollider::WriteShape(physics::ColliderShape& out) const {
    out.kind = physics::ColliderShape::Kind::Sphere;
    out.center = worldCenter();
    out.radius = worldRadius();
    out.points.clear();
}

} // namespace engine

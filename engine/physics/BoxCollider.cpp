/*
 * Turns the box's local center and size into an oriented world-space shape, and derives the
 * axis-aligned bounds from that same shape so the two agree.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace engine {

SKY_REFLECT(BoxCollider) {
    SKY_FIELD(center);
    SKY_FIELD(size);
}

Bounds BoxCollider::bounds() const {
    physics::ColliderShape s;
    WriteShape(s);
    return physics::BoundsOf(s);
}

void BoxCollider::WriteShape(physics::ColliderShape& out) const {
    const Transform& t = transform();
    const Quat q = t.rotation();
    out.kind = physics::ColliderShape::Kind::Box;
    out.center = t.TransformPoint(center);
    out.axis[0] = math::Right(q);
    out.axis[1] = math::Up(q);
    out.axis[2] = math::Forward(q);
    // A negative scale mirrors the box onto itself; only the magnitudes matter.
    out.half = glm::abs(size * t.lossyScale()) * 0.5f;
    // Drops points left over from an earlier use of out; a box is described by center, axes and
    // half sizes.
    out.points.clear();
}

} // namespace engine

#include "engine/physics/ProfileCollider.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

SKY_REFLECT(ProfileCollider) {}

Bounds ProfileCollider::bounds() const {
    physics::ColliderShape s;
    WriteShape(s);
    return physics::BoundsOf(s);
}

void ProfileCollider::WriteShape(physics::ColliderShape& out) const {
    const Transform& t = transform();
    out.kind = physics::ColliderShape::Kind::Profile;
    out.center = t.position(); // where an empty profile's bounds sit
    out.points.clear();
    // Every child counts, active or not: the children are the ground's vertices, not objects
    // that take part in the game.
    for (const Transform* child : t.children())
        out.points.push_back(child->position());
}

} // namespace engine

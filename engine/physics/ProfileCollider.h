// Engine physics: the ground profile collider.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The ground: the chain of straight segments through the world positions of its node's
// children, in child order, with no thickness. Fewer than two children: no segments, no contact.
// Two profiles never touch each other.
class ProfileCollider : public Collider {
    SKY_COMPONENT(ProfileCollider, Collider)

public:
    Bounds bounds() const override;
    void WriteShape(physics::ColliderShape& out) const override;
};

} // namespace engine

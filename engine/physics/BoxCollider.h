// Engine physics: the box collider (buildings, vehicles, airships).
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box oriented by its node and scaled by its node's lossy scale.
class BoxCollider : public Collider {
    SKY_COMPONENT(BoxCollider, Collider)

public:
    Vec3 center{0}; // local
    Vec3 size{1, 1, 1};

    Bounds bounds() const override;
    void WriteShape(physics::ColliderShape& out) const override;
};

} // namespace engine

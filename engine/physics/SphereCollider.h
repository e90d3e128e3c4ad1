// Engine physics: the sphere collider (planes, bullets, bombs).
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere: world radius = radius x the largest |lossy scale| component.
class SphereCollider : public Collider {
    SKY_COMPONENT(SphereCollider, Collider)

public:
    Vec3 center{0}; // local
    float radius = 0.5f;

    Vec3 worldCenter() const;
    float worldRadius() const;
    Bounds bounds() const override;
    void WriteShape(physics::ColliderShape& out) const override;
};

} // namespace engine

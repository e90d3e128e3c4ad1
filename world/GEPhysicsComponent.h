// The flight of a debris set: on each emission every piece is thrown away from a blast centre
// (below the component by default) at a random speed, and each step it flies, falls and tumbles.
#pragma once

#include "core/Interval.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "world/GEComponent.h"
#include "world/GEPhysicsParticle.h"

#include <vector>

class GEPhysicsComponent : public GEComponent {
    SKY_COMPONENT(GEPhysicsComponent, GEComponent)

public:
    engine::Vec3 gravity{0, -9.8f, 0};
    engine::Vec3 center{0, -1, 0}; // blast centre, from the component's position
    Interval force{1, 5};          // launch speeds, units per second
    float rotateAngle = 180;       // tumbling, degrees per second at unit mass
    float randomRate = 1;          // chance that a piece is thrown at all
    bool randomDirection = false;  // move the centre by a random point in the unit sphere

    // The pieces among the descendants (hidden ones included), collected on first use.
    const std::vector<engine::Ref<GEPhysicsParticle>>& particlesCache();

    void PrepareAhead() override { particlesCache(); }
    void ResetComponent() override;
    int UpdateComponent(float deltaTime) override;

private:
    std::vector<engine::Ref<GEPhysicsParticle>> particlesCache_;
    bool cached_ = false;
};

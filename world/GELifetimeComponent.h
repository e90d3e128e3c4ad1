// The lifetimes of a debris set: each emission gives every piece a random lifetime and shows
// it; pieces disappear one by one as the set's clock passes them.
#pragma once

#include "core/Interval.h"
#include "engine/core/Ref.h"
#include "world/GEComponent.h"
#include "world/GELifetimeParticle.h"

#include <vector>

class GELifetimeComponent : public GEComponent {
    SKY_COMPONENT(GELifetimeComponent, GEComponent)

public:
    Interval lifeTime; // seconds
    float timer = 0;   // runtime: seconds since the emission

    const std::vector<engine::Ref<GELifetimeParticle>>& particlesCache();

    void PrepareAhead() override { particlesCache(); }
    void ResetComponent() override;
    int UpdateComponent(float deltaTime) override;

private:
    std::vector<engine::Ref<GELifetimeParticle>> particlesCache_;
    bool cached_ = false;
};

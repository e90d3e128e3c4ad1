/*
 * Runs one clock for the whole set: a reset zeroes it and hands each piece a random lifetime, and
 * an update advances it and lets the pieces compare themselves with it. Both walk the same list,
 * collected once by whichever call needs it first.
 */
#include "world/GELifetimeComponent.h"

#include "engine/core/FieldCodecs.h"
#include "world/GEPieces.h"

SKY_REFLECT(GELifetimeComponent) {
    SKY_FIELD(lifeTime);
    r.Validator([](const GELifetimeComponent& c, std::vector<std::string>& problems) {
        if (c.lifeTime.min > c.lifeTime.max) problems.push_back("lifeTime: min is above max");
    });
}

const std::vector<engine::Ref<GELifetimeParticle>>& GELifetimeComponent::particlesCache() {
    // A separate flag, so that a set without pieces is not searched again on each call.
    if (!cached_) {
        particlesCache_ = GEPieces::Collect<GELifetimeParticle>(gameObject());
        cached_ = true;
    }
    return particlesCache_;
}

void GELifetimeComponent::ResetComponent() {
    timer = 0;
    for (const auto& ref : particlesCache())
        if (GELifetimeParticle* piece = ref.get()) piece->Init(lifeTime.random());
}

int GELifetimeComponent::UpdateComponent(float deltaTime) {
    timer += deltaTime;
    int alive = 0;
    // No early exit on the first live piece: a piece is hidden only inside its own CheckTime call.
    for (const auto& ref : particlesCache())
        if (GELifetimeParticle* piece = ref.get()) alive |= piece->CheckTime(timer);
    return alive;
}

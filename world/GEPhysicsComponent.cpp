/*
 * Launches the pieces outward from a blast centre, then steps their flight. A reset settles one
 * centre for the whole set and decides piece by piece whether it is thrown and how fast. An update
 * reports activity while at least one piece has moved.
 */
#include "world/GEPhysicsComponent.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "world/GEPieces.h"

SKY_REFLECT(GEPhysicsComponent) {
    SKY_FIELD(gravity);
    SKY_FIELD(center);
    SKY_FIELD(force);
    SKY_FIELD(rotateAngle);
    SKY_FIELD(randomRate);
    SKY_FIELD(randomDirection);
    r.Validator([](const GEPhysicsComponent& c, std::vector<std::string>& problems) {
        if (c.force.min > c.force.max) problems.push_back("force: min is above max");
    });
}

const std::vector<engine::Ref<GEPhysicsParticle>>& GEPhysicsComponent::particlesCache() {
    if (!cached_) {
        particlesCache_ = GEPieces::Collect<GEPhysicsParticle>(gameObject());
        cached_ = true;
    }
    return particlesCache_;
}

void GEPhysicsComponent::ResetComponent() {
    // The offset is added in world axes, so turning the component does not turn it.
    engine::Vec3 c = transform().position() + center;
    if (randomDirection) c += engine::Random::InsideUnitSphere();
    for (const auto& ref : particlesCache()) {
        GEPhysicsParticle* piece = ref.get();
        if (!piece) continue;
        // With the default centre and no random shift, a piece at the component's position gets
        // direction (0, 1, 0); a drawn force of 3 launches it at (0, 3, 0). A piece left out gets
        // zero, which also clears any velocity from an earlier emission.
        if (engine::Random::Value() < randomRate)
            piece->ApplyForce(engine::math::Normalize(piece->position() - c) * force.random());
        else
            piece->ApplyForce(engine::Vec3(0));
    }
}

int GEPhysicsComponent::UpdateComponent(float deltaTime) {
    int moved = 0;
    for (const auto& ref : particlesCache()) {
        GEPhysicsParticle* piece = ref.get();
        if (!piece) continue;
        // Position goes first: a piece that lands in this step then has zero velocity and is not
        // turned any more.
        moved |= piece->UpdatePosition(deltaTime, gravity);
        piece->UpdateRotation(deltaTime, rotateAngle);
    }
    return moved ? 1 : 0;
}

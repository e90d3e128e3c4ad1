/*
 * Flies a wreck along its nose while turning it downwards, until its test point is no longer above
 * ground. Activation restarts the smoke through OnEnable; landing spawns the blast and returns the
 * wreck to the pool.
 */
#include "world/FalldownAnimation.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"
#include "world/GameWorldSpace.h"
#include "world/GroundTest.h"

SKY_REFLECT(FalldownAnimation) {
    SKY_FIELD(gravity);
    SKY_FIELD(smooth);
    SKY_FIELD(centerOffset);
    SKY_FIELD(planeExplosionAnimation);
    SKY_FIELD(smokeEffect);
    r.Validator([](const FalldownAnimation& a, std::vector<std::string>& problems) {
        if (!(a.gravity > 0))
            problems.push_back("gravity: must be above 0, or the wreck never reaches the ground");
    });
}

FalldownAnimation* FalldownAnimation::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    FalldownAnimation* wreck = SceneResources::Pop<FalldownAnimation>(*this, position, rotation);
    if (wreck) wreck->gameObject().SetActive(true);
    return wreck;
}

void FalldownAnimation::Remove() {
    if (!gameObject().activeSelf()) return; // already given back
    if (engine::ParticleEmitter* smoke = smokeEffect.get()) smoke->Stop();
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}

void FalldownAnimation::OnEnable() {
    if (engine::ParticleEmitter* smoke = smokeEffect.get()) {
        // A pooled wreck is reused, so particles from its previous fall are dropped before the
        // smoke starts again.
        smoke->Clear();
        smoke->Play();
    }
}

void FalldownAnimation::Start() {
    gameWorldSpace = GameWorldSpace::Find();
}

void FalldownAnimation::Update() {
    float dt = engine::Time::deltaTime();
    if (GroundTest::AboveGround(gameWorldSpace.get(), position() + centerOffset)) {
        // Each frame turns a share of the angle still left: with smooth 1 and dt 0.02 that is 2%,
        // so the turn slows as the nose nears vertical.
        setForward(engine::math::Slerp(forward(), engine::Vec3(0, -1, 0), dt * smooth));
        // Movement follows the nose just turned, so the sinking speed grows with the dive: at 30
        // degrees below level, 9.8 along the nose sinks 4.9 per second.
        setPosition(position() + forward() * (gravity * dt));
        return;
    }
    if (UnitExplosionAnimation* blast = planeExplosionAnimation.get())
        blast->Instantiate(position(), rotation());
    Remove();
}

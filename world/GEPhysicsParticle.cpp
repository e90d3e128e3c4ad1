/*
 * Integrates one piece's flight with `impulse` as its velocity; zero is the resting state that
 * both update methods test for. ApplyForce starts a flight and landing ends it, while enabling and
 * disabling save and restore the local pose.
 */
#include "world/GEPhysicsParticle.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"

SKY_REFLECT(GEPhysicsParticle) {
    SKY_FIELD(mass);
    SKY_FIELD(groundHeigth);
    r.Validator([](const GEPhysicsParticle& p, std::vector<std::string>& problems) {
        if (!(p.mass > 0)) problems.push_back("mass: must be above 0 (the tumbling divides by it)");
    });
}

void GEPhysicsParticle::ApplyForce(engine::Vec3 force) {
    impulse = force;
    // The turn keeps the length of `force`, so a faster launch also tumbles faster.
    rotateDirection = engine::math::Rotate(engine::Random::Rotation(), force);
}

int GEPhysicsParticle::UpdatePosition(float deltaTime, engine::Vec3 gravity) {
    if (!show() || impulse == engine::Vec3(0)) return 0;
    // With mass 1, gravity -9.8 and a step of 0.02, an upward velocity of 3 becomes 2.804 and the
    // piece rises by 0.05608.
    impulse += gravity * mass * deltaTime;
    engine::Vec3 p = position() + impulse * deltaTime;
    // The landing step still returns 1; the next one finds zero velocity and returns 0.
    if (p.y < groundHeigth) {
        impulse = engine::Vec3(0);
        p.y = groundHeigth;
    }
    setPosition(p);
    return 1;
}

void GEPhysicsParticle::UpdateRotation(float deltaTime, float angle) {
    if (angle > 0 && impulse != engine::Vec3(0))
        Rotate(rotateDirection * (angle / mass) * deltaTime, engine::Space::World);
}

void GEPhysicsParticle::ResetParticles() {
    setLocalPosition(defaultPosition);
    setLocalRotation(defaultRotation);
}

void GEPhysicsParticle::OnEnable() {
    defaultPosition = localPosition();
    defaultRotation = localRotation();
}

void GEPhysicsParticle::OnDisable() {
    ResetParticles();
}

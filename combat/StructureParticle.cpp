/*
 * Init only stores the throw; the piece moves when its owner calls UpdateParticle, until that
 * returns false. A zero impulse stands for lying still, and ends both movement and spin.
 */
#include "combat/StructureParticle.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"

SKY_REFLECT(StructureParticle) {
    SKY_FIELD(mass);
    SKY_FIELD(groundHeigth);
    r.Validator([](const StructureParticle& p, std::vector<std::string>& problems) {
        // Gravity and spin are scaled by the mass and divided by it.
        if (!(p.mass > 0)) problems.push_back("mass: a debris piece needs a mass above 0");
    });
}

void StructureParticle::Init(engine::Vec3 force, float time, engine::Vec3 g, float angle) {
    impulse = force;
    // The random rotation keeps the length of force, so a piece thrown harder also tumbles faster.
    rotateDirection = engine::math::Rotate(engine::Random::Rotation(), force);
    lifeTime = time;
    gravity = g;
    rotateAngle = angle;
}

bool StructureParticle::UpdateParticle(float dt) {
    if (timer >= lifeTime) return false;
    timer += dt;
    if (timer > lifeTime) {
        gameObject().SetActive(false);
        return false;
    }
    const bool moving = impulse != engine::Vec3(0);
    if (moving) {
        // The velocity changes before the position does. At mass 1 and gravity -9.8, a 0.02 s step
        // takes 0.196 off the upward speed; a larger mass falls faster.
        impulse += gravity * mass * dt;
        engine::Vec3 p = position() + impulse * dt;
        if (p.y < groundHeigth) {
            p.y = groundHeigth;
            impulse = engine::Vec3(0);
        }
        setPosition(p);
    }
    // The impulse is tested again because the landing above may just have cleared it.
    if (rotateAngle > 0 && impulse != engine::Vec3(0))
        Rotate(rotateDirection * (rotateAngle / mass) * dt, engine::Space::World);
    return true;
}

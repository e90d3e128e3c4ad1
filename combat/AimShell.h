// A shell aimed at a point: flies an arc from the muzzle to that point, nose along the arc, and
// explodes there. Other projectiles can shoot it down through its hit box (ExplosionShell).
#pragma once

#include "combat/Mount.h"
#include "core/QuadBez.h"
#include "engine/core/Registered.h"
#include "world/Effect.h"

// Listed (Registered): the player's autopilot watches the shells in flight every step.
class AimShell : public Mount, public engine::Registered<AimShell> {
    SKY_COMPONENT(AimShell, Mount)

public:
    static constexpr float MIDDLE = 0.5f;

    engine::Vec3 height{0, 1, 0};
    float splashRange = 1;
    engine::Ref<Effect> explosionEffect; // optional
    engine::Ref<Trail> trailPrefab;      // optional: what it trails while it flies
    QuadBez quadBez;
    float timer = 0;
    float time = 0;

    // Called on a template: as Mount's, with the arc built toward aimPoint before activation.
    AimShell* Instantiate(engine::Vec3 position, engine::Quat rotation, engine::Vec3 aimPoint,
                          int weaponId);
    // The arc from the current position to point; the flight takes range / speed seconds.
    void Aim(engine::Vec3 point);
    // Public for its hit box. Runs once per life: two aimed shells of different sides inside
    // each other's blast would otherwise set each other off without end.
    void Explosion();

    void Moving(float deltaTime) override;
    void OnEnable() override;

protected:
    void OnContact(engine::Collider& other) override;

private:
    bool exploded_ = false;
};

// Turns a fire command into a projectile. Every kind shares one timing rule: after each shot,
// and when the weapon is enabled, a reload timer starts at `cooldown`, and the weapon is ready
// again once it has run down to zero. A weapon never aims by itself: the optional aim behaviour
// points it and says whether it is on target.
#pragma once

#include "combat/Mount.h"
#include "combat/WeaponAimBehaviour.h"
#include "core/AObject.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Weapon : public AObject {
    SKY_COMPONENT(Weapon, AObject)

public:
    // The frame rate the tuning is written for (the first scene's targetFrameRate).
    static constexpr double FRAME_RATE = 60;

    engine::Event<Weapon&> onReload;
    engine::Event<Weapon&> onFire;
    engine::Ref<WeaponAimBehaviour> aimBehaviour; // optional
    float cooldown = 1;                           // seconds between shots
    // Seconds left until ready. Counts down in scaled frame time and is never clamped, so it
    // usually ends a little below 0; "ready" is therefore "at or below 0", never "equal to 0".
    float timer = 0;

    // Reload progress, 1 - timer / cooldown; runs a little above 1 once loaded.
    virtual float rate() const;
    virtual bool ready() const { return timer <= 0; }
    // Raises onFire. Kinds shoot first, then call this.
    virtual void Fire();
    // The timer back to cooldown, then onReload.
    virtual void Reload();

    // The aim behaviour's answer; true without one. Virtual only so that test stand-ins can
    // answer for themselves; the kinds never override these three.
    virtual bool aim() const;
    virtual void Aim(engine::Vec3 vector);
    virtual void Reset();

    // Whether a cooldown fires at the rate it says: the timer runs down once a frame, so only
    // whole numbers of frames at FRAME_RATE, or a hair under (n/60 - 0.002 ... n/60), do.
    static bool WholeFrames(float cooldown);

    void Update() override;

protected:
    // The shot of the guns and cannons: `projectile` from the pool at the muzzle's position
    // (times `positionScale`, per component) and rotation, carrying `owner`; then onFire and the
    // reload. False, and nothing happens, while the weapon is not ready or a part is missing (the
    // data check reports those).
    bool Shoot(Mount* projectile, const engine::Transform* muzzle, int owner,
               engine::Vec3 positionScale = engine::Vec3(1));
};

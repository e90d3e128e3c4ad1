// Turns a fire command into a projectile. Every kind shares one timing rule: after each shot,
// and when the weapon is enabled, a reload timer starts at `cooldown`, and the weapon is ready
// again once it has run down to zero. A weapon never aims by itself: the optional aim behaviour
// points it and says whether it is on target.
#pragma once

#include "combat/WeaponAimBehaviour.h"
#include "core/AObject.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Weapon : public AObject {
    SKY_COMPONENT(Weapon, AObject)

public:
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

    void Update() override;
};

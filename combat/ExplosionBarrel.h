// A proximity mine built around a barrel: every DELAY-th physics step it looks down the enemy
// side's list, and the first enemy of a wanted armor class within `range` takes the mine's
// damage, and the barrel blows up. A sky mine waits for planes, a land mine for tanks and foot
// soldiers. It finds its side by its own tag; shooting its barrel sets it off too (the barrel's
// own explode clip), but then nobody near it is hit by the mine's damage.
#pragma once

#include "combat/Barrel.h"
#include "combat/Fraction.h"
#include "combat/MountCollision.h"
#include "core/AObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registered.h"

// Listed (Registered): the player's autopilot looks at the sky mines every step.
class ExplosionBarrel : public AObject, public engine::Registered<ExplosionBarrel> {
    SKY_COMPONENT(ExplosionBarrel, AObject)

public:
    static constexpr int DELAY = 5; // physics steps between looks

    engine::Ref<Barrel> barrel;
    engine::Ref<MountCollision> mountCollision; // the damage the enemy that sets it off takes
    float range = 0;                            // trigger radius, strict
    // Register the barrel with the side on every enabling, so the other side's crews see it.
    bool addToFraction = false;
    int targetMask = 0; // bit n: armor type n sets it off
    int weaponID = 0;   // the owner id its damage carries
    engine::Ref<Fraction> fraction;

    // The first enemy the mine would go off for, or none.
    Target* Trigger() const;

    void OnEnable() override;
    void FixedUpdate() override;
};

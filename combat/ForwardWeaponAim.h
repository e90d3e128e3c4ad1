// A fixed gun aimed by turning its whole unit: the unit swings slowly toward the asked
// direction, but only toward directions in its own horizontal plane. On target once the unit
// looks along the asked direction within `aimAngle`.
#pragma once

#include "combat/Unit.h"
#include "combat/WeaponAimBehaviour.h"
#include "engine/core/Ref.h"

class ForwardWeaponAim : public WeaponAimBehaviour {
    SKY_COMPONENT(ForwardWeaponAim, WeaponAimBehaviour)

public:
    // Directions are snapped toward zero to multiples of 1 / FILTER_RATIO, so that tiny
    // vertical wobbles of a crew's aim do not count as leaving the unit's plane.
    static constexpr float FILTER_RATIO = 100;

    engine::Ref<Unit> unit;    // the unit that is turned
    float smooth = 0;          // turning rate, per second
    float aimAngle = 5;        // on-target tolerance, degrees
    engine::Vec3 direction{0}; // the asked direction, filtered; zero while idle

    // Without an asked direction there is nothing to be on target with.
    bool aim() const override;
    void Aim(engine::Vec3 vector) override;
    void Reset() override;

    void Update() override;
};

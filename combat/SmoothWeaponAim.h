// Turns the barrel toward the asked direction at a limited angular speed and lets it sink back
// to its rest orientation while the crew has no target. On target once the barrel looks along
// the asked direction within `aimAngle`.
#pragma once

#include "combat/WeaponAimBehaviour.h"

class SmoothWeaponAim : public WeaponAimBehaviour {
    SKY_COMPONENT(SmoothWeaponAim, WeaponAimBehaviour)

public:
    float rotateSpeed = 360;           // degrees per second
    float resetSpeed = 5;              // rate of the return to rest, per second
    float aimAngle = 5;                // on-target tolerance, degrees
    float rotateTime = 0;              // seconds the running turn takes
    float rotateTimer = 0;             // seconds into the running turn
    engine::Vec3 direction{0};         // the asked direction; zero while idle
    engine::Vec3 previousDirection{0}; // its forward when the running turn began

    // Without an asked direction there is nothing to be on target with.
    bool aim() const override;
    // Starts a new turn from the current forward.
    void Aim(engine::Vec3 vector) override;
    void Reset() override;

    void Update() override;
};

// Snaps the barrel onto the asked direction at once and back to where it looked at the start
// when the crew loses its target. Always on target.
#pragma once

#include "combat/WeaponAimBehaviour.h"

class SimpleWeaponAim : public WeaponAimBehaviour {
    SKY_COMPONENT(SimpleWeaponAim, WeaponAimBehaviour)

public:
    // Its own forward, taken before its first frame.
    engine::Vec3 defaultDirection{0};

    void Aim(engine::Vec3 vector) override;
    void Reset() override;

    void Start() override;
};

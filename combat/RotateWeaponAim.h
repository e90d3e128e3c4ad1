// A gun on a turntable: snaps the barrel onto the asked direction, first turning the platform
// about when the direction lies behind it, so the gun never aims through its own mounting.
// Always on target.
#pragma once

#include "combat/WeaponAimBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class RotateWeaponAim : public WeaponAimBehaviour {
    SKY_COMPONENT(RotateWeaponAim, WeaponAimBehaviour)

public:
    engine::Ref<engine::Transform> platform; // the turntable that carries the gun
    // Its own forward, taken before its first frame.
    engine::Vec3 defaultDirection{0};

    void Aim(engine::Vec3 vector) override;
    void Reset() override;

    void Start() override;

private:
    // Turns the platform 180 degrees about its own up when `vector` lies behind it, then
    // points the barrel along `vector`.
    void Point(engine::Vec3 vector);
};

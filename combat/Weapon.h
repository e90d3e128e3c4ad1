// The weapon of a unit, as units and crews use it: aim it, ask whether it is on target and
// loaded, fire it. The kinds (machine gun, bomb launcher, cannons) shoot in Fire.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

class Weapon : public AObject {
    SKY_COMPONENT(Weapon, AObject)

public:
    // Loaded and allowed to shoot.
    virtual bool ready() const { return true; }
    virtual void Fire() {}
    // On target; true for a weapon without an aim behaviour.
    virtual bool aim() const { return true; }
    virtual void Aim(engine::Vec3 vector) { (void)vector; }
    virtual void Reset() {}
};

// Points a weapon (or its whole unit) where the crew asks and says whether it is on target.
// This base never turns anything and is always on target; the kinds override all three.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

class WeaponAimBehaviour : public AObject {
    SKY_COMPONENT(WeaponAimBehaviour, AObject)

public:
    virtual bool aim() const { return true; }
    // Called by the crews every frame while they have a target.
    virtual void Aim(engine::Vec3 vector) { (void)vector; }
    // Called by the crews when they lose their target.
    virtual void Reset() {}
};

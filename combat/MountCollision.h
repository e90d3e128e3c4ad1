// The damage-dealing part of a projectile or explosive: turns a contact with something hittable
// into a damage record carrying the shooter's owner id, and delivers it.
#pragma once

#include "combat/Hitable.h"
#include "core/AObject.h"

class MountCollision : public AObject {
    SKY_COMPONENT(MountCollision, AObject)

public:
    virtual void Collide(Hitable& hitable, engine::Vec3 point, int weaponId) = 0;
};

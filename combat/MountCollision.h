// The damage-dealing part of a projectile or explosive: turns a contact with something hittable
// into a damage record carrying the shooter's owner id, and delivers it.
#pragma once

#include "combat/Hitable.h"
#include "engine/core/Component.h"

class MountCollision : public engine::Behaviour {
    SKY_COMPONENT(MountCollision, engine::Behaviour)

public:
    virtual void Collide(Hitable& hitable, engine::Vec3 point, int weaponId) = 0;
};

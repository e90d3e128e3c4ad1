// Anything a projectile or an explosion can hit: targets, and the hit box of a shell.
#pragma once

#include "combat/Damage.h"
#include "engine/core/Math.h"

class Hitable {
public:
    virtual ~Hitable() = default;
    // point: where it was hit, in world space.
    virtual void Hit(const Damage& damage, engine::Vec3 point) = 0;
};

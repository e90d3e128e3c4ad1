// What a crew asks of whoever commands it: the enemies to choose from and the point to head for
// when it has nothing to attack. Crews hold their commander, never the level.
#pragma once

#include "combat/Fraction.h"
#include "combat/Target.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

class Commander : public engine::Behaviour {
    SKY_COMPONENT(Commander, engine::Behaviour)

public:
    // Where a crew at `point` should head when it has no target.
    virtual engine::Vec3 GetAttackPoint(engine::Vec3 point) = 0;
    virtual engine::Vec3 GetSafePoint(engine::Vec3 point) = 0;
    // The live list of the current enemies, in their side's order; crews walk it every step, so
    // it is handed out by reference, never copied.
    virtual const std::vector<engine::Ref<Target>>& GetEnemies() = 0;
    // The side whose enemies GetEnemies lists, or none: the crews' searches near a point ask
    // its spatial index (Fraction::FirstEnemy) rather than walk the list.
    virtual const Fraction* GetSide() = 0;
};

// Deals its full amounts to the one thing a projectile touched.
#pragma once

#include "combat/DamageConfigurator.h"
#include "combat/MountCollision.h"

class SimpleDamage : public MountCollision {
    SKY_COMPONENT(SimpleDamage, MountCollision)

public:
    DamageConfigurator damageConfigurator;

    void Collide(Hitable& hitable, engine::Vec3 point, int weaponId) override;
};

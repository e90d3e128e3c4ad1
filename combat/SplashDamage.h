// Deals its full amounts to each thing an explosion reaches; the reach is the projectile's, so
// the dealing is the same as SimpleDamage's.
#pragma once

#include "combat/DamageConfigurator.h"
#include "combat/MountCollision.h"

class SplashDamage : public MountCollision {
    SKY_COMPONENT(SplashDamage, MountCollision)

public:
    DamageConfigurator damageConfigurator;

    void Collide(Hitable& hitable, engine::Vec3 point, int weaponId) override;
};

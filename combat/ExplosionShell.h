// The hit box of an aimed shell: any projectile that hits it sets the shell off where it is.
#pragma once

#include "combat/AimShell.h"
#include "combat/Hitable.h"
#include "engine/core/Behaviour.h"

class ExplosionShell : public engine::Behaviour, public Hitable {
    SKY_COMPONENT(ExplosionShell, engine::Behaviour)

public:
    engine::Ref<AimShell> aimShell;

    // The damage is ignored.
    void Hit(const Damage& damage, engine::Vec3 point) override;
};

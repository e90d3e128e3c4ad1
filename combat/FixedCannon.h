// A cannon whose muzzle may sit off the play plane (a gun on a model's side): the muzzle
// position is multiplied by `filter` before the shell is placed, by default dropping x so the
// shell flies in the plane x = 0 where everything hittable lives.
#pragma once

#include "combat/Mount.h"
#include "combat/Weapon.h"
#include "engine/core/Transform.h"

class FixedCannon : public Weapon {
    SKY_COMPONENT(FixedCannon, Weapon)

public:
    engine::Ref<Mount> mount;
    engine::Ref<engine::Transform> point;
    engine::Vec3 filter{0, 1, 1}; // per component

    void Fire() override;
    void OnEnable() override;
};

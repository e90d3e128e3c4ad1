// A ground gun: a shell from the muzzle on every ready shot. Its shells carry no owner id.
#pragma once

#include "combat/Mount.h"
#include "combat/Weapon.h"
#include "engine/core/Transform.h"

class Cannon : public Weapon {
    SKY_COMPONENT(Cannon, Weapon)

public:
    engine::Ref<Mount> mount;             // the shell template
    engine::Ref<engine::Transform> point; // the muzzle

    void Fire() override;
    void OnEnable() override;
};

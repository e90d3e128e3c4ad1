// The machine gun of planes. Besides the reload timer it heats up with every shot and will not
// fire while overheated (overheat at 1 or more). The shot that pushes the heat above 1 adds a
// penalty, so a burst is followed by a forced pause:
//
//   shot pushes heat above 1  -> heat += OVERHEAT_PENALTY (0.5): above 1.5
//   loaded, each physics step -> heat -= step x cooling
//   heat below 1 again        -> ready; at the default cooling 0.1 that takes over 5 s
//
// Cooling runs only while the gun is loaded (reload timer expired), never during a reload.
#pragma once

#include "combat/Mount.h"
#include "combat/Weapon.h"
#include "engine/core/Transform.h"

class MachineGun : public Weapon {
    SKY_COMPONENT(MachineGun, Weapon)

public:
    static constexpr float OVERHEAT_PENALTY = 0.5f;

    int id = 0;                           // owner id put into every bullet
    engine::Ref<Mount> mount;             // the bullet template
    engine::Ref<engine::Transform> point; // the muzzle
    float heat = 0.1f;                    // added per shot
    float cooling = 0.1f;                 // removed per second while loaded
    // Written only by the gun; not clamped, so it may end slightly below 0.
    float overheat = 0;

    bool ready() const override;
    void Fire() override;

    void OnEnable() override;
    void FixedUpdate() override;
};

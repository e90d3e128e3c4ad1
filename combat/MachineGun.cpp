/*
 * Gates firing on both the reload timer and a heat value that shots raise and loaded physics steps
 * lower.
 */
#include "combat/MachineGun.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(MachineGun) {
    SKY_FIELD(id);
    SKY_FIELD(mount).Required("the gun needs its bullet template");
    SKY_FIELD(point).Required("the gun needs its muzzle");
    SKY_FIELD(heat);
    SKY_FIELD(cooling);
}

bool MachineGun::ready() const {
    return Weapon::ready() && overheat < 1;
}

void MachineGun::Fire() {
    // A failed shot adds no heat.
    if (!Shoot(mount.get(), point.get(), id)) return;
    overheat += heat;
    // With heat 0.1, a shot at 0.95 gives 1.05, then 1.55; landing exactly on 1 blocks firing
    // without the penalty.
    if (overheat > 1) overheat += OVERHEAT_PENALTY;
}

void MachineGun::OnEnable() {
    Reload();
    overheat = 0;
}

void MachineGun::FixedUpdate() {
    if (timer <= 0 && overheat > 0) overheat -= engine::Time::fixedDeltaTime() * cooling;
}

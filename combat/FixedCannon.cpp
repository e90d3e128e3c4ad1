#include "combat/FixedCannon.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(FixedCannon) {
    SKY_FIELD(mount).Required("the cannon needs its shell template");
    SKY_FIELD(point).Required("the cannon needs its muzzle");
    SKY_FIELD(filter);
}

void FixedCannon::Fire() {
    if (!ready()) return;
    Mount* shell = mount.get();
    engine::Transform* muzzle = point.get();
    if (!shell || !muzzle) return; // reported by the data check
    shell->Instantiate(muzzle->position() * filter, muzzle->rotation(), 0);
    Weapon::Fire();
    Reload();
}

void FixedCannon::OnEnable() {
    Reload();
}

/*
 * Passes its shell template, muzzle and owner id 0 to the inherited Shoot; enabling starts a
 * reload.
 */
#include "combat/Cannon.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(Cannon) {
    SKY_FIELD(mount).Required("the cannon needs its shell template");
    SKY_FIELD(point).Required("the cannon needs its muzzle");
}

void Cannon::Fire() {
    Shoot(mount.get(), point.get(), 0);
}

void Cannon::OnEnable() {
    Reload();
}

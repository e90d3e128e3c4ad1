/*
 * Fires one shell template from one muzzle with owner id 0, and calls Reload on every enabling,
 * not only the first.
 */
#include "combat/FixedCannon.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(FixedCannon) {
    SKY_FIELD(mount).Required("the cannon needs its shell template");
    SKY_FIELD(point).Required("the cannon needs its muzzle");
    SKY_FIELD(filter);
}

void FixedCannon::Fire() {
    Shoot(mount.get(), point.get(), 0, filter);
}

void FixedCannon::OnEnable() {
    Reload();
}

/*
 * Passes a hit on the box to the referenced shell's Explosion(); with that reference empty, the
 * hit does nothing.
 */
#include "combat/ExplosionShell.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(ExplosionShell) {
    SKY_FIELD(aimShell).Required("the hit box needs its AimShell");
}

void ExplosionShell::Hit(const Damage& damage, engine::Vec3 point) {
    (void)damage;
    (void)point;
    if (AimShell* shell = aimShell.get()) shell->Explosion();
}

/*
 * Looks up the damage for the given weapon and passes it to one hitable per call.
 */
#include "combat/SplashDamage.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(SplashDamage) {
    SKY_FIELD(damageConfigurator);
}

void SplashDamage::Collide(Hitable& hitable, engine::Vec3 point, int weaponId) {
    hitable.Hit(damageConfigurator.GetDamageWithWeapon(weaponId), point);
}

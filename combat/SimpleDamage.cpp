/*
 * Looks up the damage for the given weapon and hands it on with the point.
 */
#include "combat/SimpleDamage.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(SimpleDamage) {
    SKY_FIELD(damageConfigurator);
}

void SimpleDamage::Collide(Hitable& hitable, engine::Vec3 point, int weaponId) {
    hitable.Hit(damageConfigurator.GetDamageWithWeapon(weaponId), point);
}

#include "combat/SplashDamage.h"

SKY_REFLECT(SplashDamage) {
    r.Field("damageConfigurator", &SplashDamage::damageConfigurator);
}

void SplashDamage::Collide(Hitable& hitable, engine::Vec3 point, int weaponId) {
    hitable.Hit(damageConfigurator.GetDamageWithWeapon(weaponId), point);
}

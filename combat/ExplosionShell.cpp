#include "combat/ExplosionShell.h"

SKY_REFLECT(ExplosionShell) {
    r.Field("aimShell", &ExplosionShell::aimShell);
    r.Validator([](const ExplosionShell& box, std::vector<std::string>& problems) {
        if (!box.aimShell.get()) problems.push_back("aimShell: the hit box needs its AimShell");
    });
}

void ExplosionShell::Hit(const Damage& damage, engine::Vec3 point) {
    (void)damage;
    (void)point;
    if (AimShell* shell = aimShell.get()) shell->Explosion();
}

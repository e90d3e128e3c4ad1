#include "combat/FixedCannon.h"

SKY_REFLECT(FixedCannon) {
    r.Field("mount", &FixedCannon::mount);
    r.Field("point", &FixedCannon::point);
    r.Field("filter", &FixedCannon::filter);
    r.Validator([](const FixedCannon& cannon, std::vector<std::string>& problems) {
        if (!cannon.mount.get()) problems.push_back("mount: the cannon needs its shell template");
        if (!cannon.point.get()) problems.push_back("point: the cannon needs its muzzle");
    });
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

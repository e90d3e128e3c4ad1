#include "combat/Cannon.h"

SKY_REFLECT(Cannon) {
    r.Field("mount", &Cannon::mount);
    r.Field("point", &Cannon::point);
    r.Validator([](const Cannon& cannon, std::vector<std::string>& problems) {
        if (!cannon.mount.get()) problems.push_back("mount: the cannon needs its shell template");
        if (!cannon.point.get()) problems.push_back("point: the cannon needs its muzzle");
    });
}

void Cannon::Fire() {
    if (!ready()) return;
    Mount* shell = mount.get();
    engine::Transform* muzzle = point.get();
    if (!shell || !muzzle) return; // reported by the data check
    shell->Instantiate(muzzle->position(), muzzle->rotation(), 0);
    Weapon::Fire();
    Reload();
}

void Cannon::OnEnable() {
    Reload();
}

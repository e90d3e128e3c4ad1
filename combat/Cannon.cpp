#include "combat/Cannon.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(Cannon) {
    SKY_FIELD(mount).Required("the cannon needs its shell template");
    SKY_FIELD(point).Required("the cannon needs its muzzle");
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

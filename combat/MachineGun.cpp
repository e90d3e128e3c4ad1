#include "combat/MachineGun.h"

#include "engine/core/Time.h"

SKY_REFLECT(MachineGun) {
    r.Field("id", &MachineGun::id);
    r.Field("mount", &MachineGun::mount);
    r.Field("point", &MachineGun::point);
    r.Field("heat", &MachineGun::heat);
    r.Field("cooling", &MachineGun::cooling);
    r.Validator([](const MachineGun& gun, std::vector<std::string>& problems) {
        if (!gun.mount.get()) problems.push_back("mount: the gun needs its bullet template");
        if (!gun.point.get()) problems.push_back("point: the gun needs its muzzle");
    });
}

bool MachineGun::ready() const {
    return Weapon::ready() && overheat < 1;
}

void MachineGun::Fire() {
    if (!ready()) return;
    Mount* bullet = mount.get();
    engine::Transform* muzzle = point.get();
    if (!bullet || !muzzle) return; // reported by the data check
    bullet->Instantiate(muzzle->position(), muzzle->rotation(), id);
    Weapon::Fire();
    Reload();
    overheat += heat;
    if (overheat > 1) overheat += OVERHEAT_PENALTY;
}

void MachineGun::OnEnable() {
    Reload();
    overheat = 0;
}

void MachineGun::FixedUpdate() {
    if (timer <= 0 && overheat > 0) overheat -= engine::Time::fixedDeltaTime() * cooling;
}

/*
 * Lets several gunners work one ship: each call names a weapon by index, and WeaponAt turns an
 * index out of range into null so the call does nothing. The ship also takes its engines through
 * the pool with it, re-arming them in Init and taking them off their side in Remove. A hit for
 * which StandardHit returns true leads through Explode and Destroy to Remove.
 */
#include "combat/Airship.h"

#include "combat/AirshipEngine.h"
#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(Airship) {
    SKY_FIELD(weapons);
    SKY_FIELD(bombLauncher);
    SKY_FIELD(movement).Required("an airship needs its Movement");
    SKY_FIELD(view);
    r.Validator([](const Airship& ship, std::vector<std::string>& problems) {
        for (size_t i = 0; i < ship.weapons.size(); ++i)
            if (!ship.weapons[i].get())
                problems.push_back("weapons." + std::to_string(i) + ": no Weapon given");
    });
}

Airship* Airship::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    return FromPool<Airship>(position, rotation);
}

void Airship::Init(engine::Vec3 position, engine::Quat rotation) {
    // True includes inactive children, which matters because this search runs before the ship is
    // activated.
    for (AirshipEngine* engine : gameObject().GetComponentsInChildren<AirshipEngine>(true))
        engine->Rearm();
    Target::Init(position, rotation);
}

void Airship::DropBomb() {
    BombLauncher* launcher = bombLauncher.get();
    if (launcher && launcher->ready()) launcher->Fire();
}

Weapon* Airship::WeaponAt(int weaponIndex) const {
    if (!HasWeapon(weaponIndex)) return nullptr;
    return weapons[static_cast<size_t>(weaponIndex)].get();
}

bool Airship::HasWeapon(int weaponIndex) const {
    // With 3 weapons, 0 to 2 pass; the sign is tested before the cast to an unsigned type.
    return weaponIndex >= 0 && static_cast<size_t>(weaponIndex) < weapons.size();
}

void Airship::Aim(int weaponIndex, engine::Vec3 vector) {
    if (Weapon* w = WeaponAt(weaponIndex)) w->Aim(vector);
}

void Airship::Fire(int weaponIndex) {
    Weapon* w = WeaponAt(weaponIndex);
    if (!w || !w->aim() || !w->ready()) return;
    w->Fire();
    if (UnitView* v = view.get()) v->Fire();
}

void Airship::ResetAim(int weaponIndex) {
    if (Weapon* w = WeaponAt(weaponIndex)) w->Reset();
}

void Airship::Remove() {
    for (AirshipEngine* engine : gameObject().GetComponentsInChildren<AirshipEngine>(true))
        engine->LeaveSide();
    Target::Remove();
}

void Airship::StopMoving() {
    if (Movement* m = movement.get()) m->Stop();
}

void Airship::Explode() {
    Destroy();
    if (UnitView* v = view.get()) v->Explode();
}

void Airship::Hit(const Damage& damage, engine::Vec3 point) {
    // An engine being shot off also hits the ship, so Remove may take that engine off its side
    // before its own Explose has finished.
    if (StandardHit(damage, point)) Explode();
}

void Airship::Destroy() {
    Target::Destroy();
    Remove();
}

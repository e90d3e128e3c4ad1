#include "combat/Weapon.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(Weapon) {
    SKY_FIELD(aimBehaviour);
    SKY_FIELD(cooldown);
}

float Weapon::rate() const {
    // A zero cooldown is always fully loaded (and keeps 0 / 0 out of the HUD's bars).
    if (cooldown == 0) return 1;
    return 1 - timer / cooldown;
}

void Weapon::Fire() {
    onFire.Raise(*this);
}

void Weapon::Reload() {
    timer = cooldown;
    onReload.Raise(*this);
}

bool Weapon::aim() const {
    WeaponAimBehaviour* behaviour = aimBehaviour.get();
    return behaviour ? behaviour->aim() : true;
}

void Weapon::Aim(engine::Vec3 vector) {
    if (WeaponAimBehaviour* behaviour = aimBehaviour.get()) behaviour->Aim(vector);
}

void Weapon::Reset() {
    if (WeaponAimBehaviour* behaviour = aimBehaviour.get()) behaviour->Reset();
}

void Weapon::Update() {
    if (timer > 0) timer -= engine::Time::deltaTime();
}

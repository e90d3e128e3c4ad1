/*
 * Keeps the reload timer and raises the weapon's events. Shoot places a projectile, raises onFire
 * and reloads; Update then counts the timer down until ready() is true again. Aiming is left to
 * the aim behaviour.
 */
#include "combat/Weapon.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

SKY_REFLECT(Weapon) {
    SKY_FIELD(aimBehaviour);
    SKY_FIELD(cooldown);
    r.Validator([](const Weapon& w, std::vector<std::string>& problems) {
        if (!Weapon::WholeFrames(w.cooldown))
            problems.push_back(
                "cooldown: " + std::to_string(w.cooldown) +
                " is not a whole number of frames at 60 fps: the reload is counted once a frame, "
                "so it fires as if it were the next whole frame up; write n/60 or a hair under "
                "(n/60 - 0.002 ... n/60)");
    });
}

bool Weapon::WholeFrames(float cooldown) {
    if (cooldown < 0) return false;
    const double frames = static_cast<double>(cooldown) * FRAME_RATE;
    // The small subtraction keeps float noise just above a whole number from adding a frame. For
    // 0.5 s, n is 30 and 0.5 passes the limit of 0.498; for 0.51 s, 30.6 frames give n = 31 and a
    // limit near 0.5147, so it fails.
    const double n = std::ceil(frames - 1e-4);
    // n/60 - 0.002 <= cooldown <= n/60, with float rounding allowed at the top.
    return cooldown >= n / FRAME_RATE - 0.002 - 1e-6;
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
    // Set before the event, so listeners already see the new reload time.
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

bool Weapon::Shoot(Mount* projectile, const engine::Transform* muzzle, int owner,
                   engine::Vec3 positionScale) {
    if (!ready() || !projectile || !muzzle) return false;
    projectile->Instantiate(muzzle->position() * positionScale, muzzle->rotation(), owner);
    // The qualified name skips virtual dispatch: a plain Fire() would enter the kind's override
    // again before Reload has run, and recurse.
    Weapon::Fire(); // onFire; the kind's own Fire is what called this
    Reload();
    return true;
}

void Weapon::Update() {
    if (timer > 0) timer -= engine::Time::deltaTime();
}

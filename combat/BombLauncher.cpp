/*
 * Gates each drop on the base weapon's readiness, the block, the bombs left and the bay's tilt.
 * Changes of the count go through SetBombCount, which keeps listeners informed. Enabling starts a
 * reload and fills the bay.
 */
#include "combat/BombLauncher.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Math.h"

SKY_REFLECT(BombLauncher) {
    SKY_FIELD(id);
    SKY_FIELD(mount).Required("the launcher needs its bomb template");
    SKY_FIELD(point).Required("the launcher needs its bomb bay");
    SKY_FIELD(maxBombCount);
    r.Validator([](const BombLauncher& launcher, std::vector<std::string>& problems) {
        if (launcher.maxBombCount < 0) problems.push_back("maxBombCount: must not be negative");
    });
}

bool BombLauncher::ready() const {
    if (!Weapon::ready() || blocked_ || bombCount_ <= 0) return false;
    engine::Transform* bay = point.get();
    // Upright gives 1 and on its side 0, which both pass; upside down gives -1, which does not.
    return bay && glm::dot(bay->up(), engine::Vec3(0, 1, 0)) > NORMAL_RATIO;
}

void BombLauncher::Fire() {
    if (!ready()) return;
    DropBomb();
    // Listeners hear the new count before the base class's Fire and the reload run.
    SetBombCount(bombCount_ - 1);
    Weapon::Fire();
    Reload();
}

void BombLauncher::DropBomb() {
    Mount* bomb = mount.get();
    engine::Transform* bay = point.get();
    if (!bomb || !bay) return; // reported by the data check
    bomb->Instantiate(bay->position(), bay->rotation(), id);
}

void BombLauncher::ReloadAmmo() {
    SetBombCount(maxBombCount);
}

void BombLauncher::Block(bool value) {
    onBlocked.Raise(*this);
    blocked_ = value;
}

void BombLauncher::OnEnable() {
    Reload();
    SetBombCount(maxBombCount);
}

void BombLauncher::SetBombCount(int count) {
    bombCount_ = count;
    // Raised even when the count stays the same, as on a refill of a full bay.
    onAmmoCountUpdated.Raise(*this, bombCount_);
}

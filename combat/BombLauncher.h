// The bomb bay of planes and airships: a limited number of bombs, a block while the plane
// carries a supply box, and no drop while the plane is close to upside down.
#pragma once

#include "combat/AmmoSupport.h"
#include "combat/Mount.h"
#include "combat/Weapon.h"
#include "engine/core/Transform.h"

class BombLauncher : public Weapon, public AmmoSupport {
    SKY_COMPONENT(BombLauncher, Weapon)

public:
    // Lowest dot product of the bay's up with the world up that still drops: about 107 degrees
    // of roll or pitch away from upright.
    static constexpr float NORMAL_RATIO = -0.3f;

    engine::Event<BombLauncher&, int> onAmmoCountUpdated;
    engine::Event<BombLauncher&> onBlocked;
    int id = 0;                           // owner id put into every bomb
    engine::Ref<Mount> mount;             // the bomb template
    engine::Ref<engine::Transform> point; // the bay
    int maxBombCount = 0;                 // after enabling and after a refill

    bool blocked() const { return blocked_; }
    int bombCount() const { return bombCount_; }

    bool ready() const override;
    void Fire() override;
    // A bomb at the bay, unconditionally: no checks, no count change.
    void DropBomb();
    void ReloadAmmo() override;
    // Raises onBlocked first, on every call, even when nothing changes.
    void Block(bool value);

    void OnEnable() override;

private:
    void SetBombCount(int count);
    bool blocked_ = false;
    int bombCount_ = 0;
};

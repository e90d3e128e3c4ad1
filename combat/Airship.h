// A slow drifting carrier of several weapons and a bomb launcher, crewed by gunners (each
// serving the weapon at its own index) and a bombardier. Its engines are separate targets whose
// destruction also damages it. Pooled like a unit.
#pragma once

#include "combat/BombLauncher.h"
#include "combat/Target.h"
#include "combat/UnitView.h"
#include "combat/Weapon.h"
#include "flight/Movement.h"

#include <vector>

class Airship : public Target {
    SKY_COMPONENT(Airship, Target)

public:
    std::vector<engine::Ref<Weapon>> weapons; // by gunner index
    engine::Ref<BombLauncher> bombLauncher;
    engine::Ref<Movement> movement;
    engine::Ref<UnitView> view; // optional

    // Called on a template: an instance from the pool at the pose, its Init called.
    Airship* Instantiate(engine::Vec3 position, engine::Quat rotation);
    // Re-arms the engines (a pooled airship may come back with engines shot off), then
    // activates the object.
    void Init(engine::Vec3 position, engine::Quat rotation) override;
    virtual void DropBomb();
    // The indexed operations of the gunners. An index outside `weapons` is a data error in the
    // gunner and is ignored here.
    void Aim(int weaponIndex, engine::Vec3 vector);
    void Fire(int weaponIndex);
    void ResetAim(int weaponIndex);
    // Whether a gunner may serve this index.
    bool HasWeapon(int weaponIndex) const;
    // Its engines leave their side, then Target's Remove.
    void Remove() override;
    virtual void Explode();

    void Hit(const Damage& damage, engine::Vec3 point) override;
    void Destroy() override;

protected:
    void StopMoving() override;

private:
    Weapon* WeaponAt(int weaponIndex) const;
};

// The booby trap: a crate like the repair kit around a barrel. Touched, it hits the plane with
// its damage and blows up; shot, its barrel blows up and nobody is hurt. Either way its life
// ends once: onRemoved is raised once (when its barrel goes), the barrel is exploded only while
// it is still whole, and the box is then out of the field and back in the pool.
//
//   touched   PickUp: the plane takes the damage, Remove: barrel exploded -> barrel's
//             onDestroyed -> onRemoved -> barrel's Remove pools the object
//   shot      barrel's armor runs out -> barrel exploded -> onRemoved -> pooled
//   removed   Remove with the barrel whole: as touched, without the damage
#pragma once

#include "combat/Barrel.h"
#include "combat/MountCollision.h"
#include "engine/core/Ref.h"
#include "player/Bonus.h"

class ExplosionBox : public Bonus {
    SKY_COMPONENT(ExplosionBox, Bonus)

public:
    static constexpr float DELAY = 5;

    engine::Ref<Barrel> barrel; // its destructible body
    int weaponID = 0;           // owner id of the damage it deals
    engine::Ref<MountCollision> collision;

    // Activates the object; enabled, it follows its barrel's destruction.
    void Init(engine::Vec3 position, engine::Quat rotation) override;
    void PickUp(Airplane& plane) override;
    void Remove() override;

    void OnEnable() override;

private:
    void OnBarrelDestroyed(Target& target);
    void Finish(bool pooledByBarrel);
    bool removed_ = true; // out of the field: set on removal, cleared when enabled
};

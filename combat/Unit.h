// A ground target with a movement, one weapon and an optional view. Spawned from the pool by
// Instantiate on its template, given back by Remove; its destruction order is
//   armor onUpdated (the injury), onHit, onDestroyed (object still active, armorRate 0),
//   movement stopped, armor reset (a second onUpdated), deactivated and pooled,
//   view's explode clip last.
#pragma once

#include "combat/Target.h"
#include "combat/UnitView.h"
#include "combat/Weapon.h"
#include "engine/core/Ref.h"
#include "flight/Movement.h"

class Unit : public Target {
    SKY_COMPONENT(Unit, Target)

public:
    engine::Ref<Movement> movement; // required
    engine::Ref<Weapon> weapon;     // required
    engine::Ref<UnitView> view;     // optional

    // Called on a template: takes an instance from the pool at the pose and calls its Init.
    virtual Unit* Instantiate(engine::Vec3 position, engine::Quat rotation);
    // Activates the unit's object. A pooled unit already has full armor and a stopped movement.
    virtual void Init(engine::Vec3 position, engine::Quat rotation);
    virtual void Move(engine::Vec3 direction);
    virtual void Stop();
    virtual void Aim(engine::Vec3 vector);
    virtual void ResetAim();
    // Shoots only while the weapon is both on target and ready.
    virtual void Fire();
    // Stops, resets the armor, deactivates and goes back to the pool.
    virtual void Remove();
    virtual void Explode();

    void Destroy() override;
    void Hit(const Damage& damage, engine::Vec3 point) override;

    void Start() override;

private:
    void OnMovementStateChanged(Movement::State state);
};

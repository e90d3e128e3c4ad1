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

    // Called on a template: takes an instance from the pool at the pose and calls its Init
    // (Target's pool contract: a pooled unit comes back with full armor, stopped).
    virtual Unit* Instantiate(engine::Vec3 position, engine::Quat rotation);
    virtual void Move(engine::Vec3 direction);
    virtual void Stop();
    virtual void Aim(engine::Vec3 vector);
    virtual void ResetAim();
    // Shoots only while the weapon is both on target and ready.
    virtual void Fire();
    virtual void Explode();

    void Destroy() override;
    void Hit(const Damage& damage, engine::Vec3 point) override;

    void Start() override;

protected:
    void StopMoving() override { Stop(); }

private:
    void OnMovementStateChanged(Movement::State state);
};

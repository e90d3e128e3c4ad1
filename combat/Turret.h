// A destructible gun position: a target with one weapon that fires by itself whenever its crew
// has aimed it and it is loaded. Destroyed, it stays in the scene as a wreck.
#pragma once

#include "combat/Target.h"
#include "combat/UnitView.h"
#include "combat/Weapon.h"
#include "engine/core/Registered.h"
#include "engine/physics/SphereCollider.h"

// Listed (Registered), for the autopilot's search of the nearest turret every step.
class Turret : public Target, public engine::Registered<Turret> {
    SKY_COMPONENT(Turret, Target)

public:
    engine::Ref<Weapon> weapon;                         // required
    engine::Ref<UnitView> view;                         // optional
    engine::Ref<engine::SphereCollider> sphereCollider; // the hit volume

    // Enabled: a wreck's behaviour is disabled.
    bool isAlive() const override { return enabled(); }
    void Hit(const Damage& damage, engine::Vec3 point) override;
    // Aims the weapon, then fires it if it is on target and loaded.
    virtual void Aim(engine::Vec3 vector);
    virtual void ResetAim();
    // Collider off, explode clip, view hidden, onDestroyed, behaviour off.
    virtual void Explode();
};

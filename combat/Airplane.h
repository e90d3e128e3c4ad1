// A plane, the player's or an AI pilot's: the plane flight model, one machine gun, one bomb
// launcher and an optional view. Pooled; when its armor runs out it raises onDestroyed (still
// active, armor at zero), goes back to the pool whole and stopped, and its view plays the
// explosion last.
#pragma once

#include "combat/BombLauncher.h"
#include "combat/MachineGun.h"
#include "combat/Target.h"
#include "combat/UnitView.h"
#include "flight/Plane.h"
#include "flight/PlaneMovementExt.h"

class Airplane : public Target, public Plane {
    SKY_COMPONENT(Airplane, Target)

public:
    engine::Ref<PlaneMovementExt> movement;
    engine::Ref<MachineGun> machineGun;
    engine::Ref<BombLauncher> bombLauncher;
    engine::Ref<UnitView> view; // optional

    // Called on a template: an instance from the pool at the pose, its Init called.
    virtual Airplane* Instantiate(engine::Vec3 position, engine::Quat rotation);
    Plane* InstantiatePlane(engine::Vec3 position, engine::Quat rotation) override {
        return Instantiate(position, rotation);
    }
    // The pitch command of the flight model.
    void Move(engine::Vec3 direction) override;
    // Shoots and plays the fire clip only while the gun is ready (loaded, not overheated).
    void Fire() override;
    // Drops only while the launcher is ready (loaded, not blocked, bombs left, not upside down).
    void DropBomb() override;
    void Explode() override;
    // The machine gun's heat; 0 without a gun.
    float gunOverheat() const override;
    bool isAlive() const override { return Target::isAlive(); }

    void Hit(const Damage& damage, engine::Vec3 point) override;
    void Destroy() override;

    // The owner id of the plane, its bullets and its bombs.
    void SetId(int value) override;

protected:
    // Remove stops the flight (Target's pool contract).
    void StopMoving() override;
};

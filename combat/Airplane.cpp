/*
 * Passes a pilot's commands to the plane's flight model, gun and launcher, skipping a part whose
 * reference is null. A hit for which StandardHit returns true runs Explode, whose Destroy does
 * Target's share first and then removes the plane, before the view gets its turn.
 */
#include "combat/Airplane.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(Airplane) {
    SKY_FIELD(movement).Required("a plane needs its flight model");
    SKY_FIELD(machineGun).Required("a plane needs its gun");
    SKY_FIELD(bombLauncher).Required("a plane needs its bomb launcher");
    SKY_FIELD(view);
}

Airplane* Airplane::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    return FromPool<Airplane>(position, rotation);
}

void Airplane::Move(engine::Vec3 direction) {
    if (PlaneMovementExt* m = movement.get()) m->Move(direction);
}

void Airplane::Fire() {
    MachineGun* gun = machineGun.get();
    if (!gun || !gun->ready()) return;
    gun->Fire();
    if (UnitView* v = view.get()) v->Fire();
}

void Airplane::DropBomb() {
    BombLauncher* launcher = bombLauncher.get();
    if (launcher && launcher->ready()) launcher->Fire();
}

void Airplane::Explode() {
    Destroy();
    if (UnitView* v = view.get()) v->Explode();
}

void Airplane::StopMoving() {
    if (PlaneMovementExt* m = movement.get()) m->Stop();
}

void Airplane::Hit(const Damage& damage, engine::Vec3 point) {
    if (StandardHit(damage, point)) Explode();
}

void Airplane::Destroy() {
    Target::Destroy();
    Remove();
}

void Airplane::SetId(int value) {
    // The gun and launcher keep their own copies, so writing `id` directly would leave them with
    // the old owner.
    id = value;
    if (MachineGun* gun = machineGun.get()) gun->id = value;
    if (BombLauncher* launcher = bombLauncher.get()) launcher->id = value;
}

float Airplane::gunOverheat() const {
    const MachineGun* gun = machineGun.get();
    return gun ? gun->overheat : 0;
}

/*
 * Runs a gun position from aiming to wreck. One Aim call turns the weapon and, if it is on target
 * and loaded, also fires it and plays the view's shot. A hit for which StandardHit returns true
 * leads to Explode.
 */
#include "combat/Turret.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(Turret) {
    SKY_FIELD(weapon).Required("a turret needs its Weapon");
    SKY_FIELD(view);
    SKY_FIELD(sphereCollider).Required("a turret needs its hit volume");
}

void Turret::Hit(const Damage& damage, engine::Vec3 point) {
    if (StandardHit(damage, point)) Explode();
}

void Turret::Aim(engine::Vec3 vector) {
    Weapon* w = weapon.get();
    if (!w) return;
    w->Aim(vector);
    if (!w->aim() || !w->ready()) return;
    w->Fire();
    if (UnitView* v = view.get()) v->Fire();
}

void Turret::ResetAim() {
    if (Weapon* w = weapon.get()) w->Reset();
}

void Turret::Explode() {
    if (engine::SphereCollider* collider = sphereCollider.get()) collider->setEnabled(false);
    if (UnitView* v = view.get()) {
        v->Explode();
        v->gameObject().SetActive(false);
    }
    Destroy();
    // isAlive reads the enabled flag, so it turns false only here, after Destroy has run.
    setEnabled(false);
}

/*
 * Passes commands on to the movement, weapon and view, skipping a part whose reference is empty.
 * Aim and Fire are separate calls here, so aiming alone never shoots. A hit for which StandardHit
 * returns true runs Explode, which goes through Destroy to Remove. In the other direction, the
 * movement's state event drives the view's move clip.
 */
#include "combat/Unit.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(Unit) {
    SKY_FIELD(movement).Required("a unit needs its Movement");
    SKY_FIELD(weapon).Required("a unit needs its Weapon");
    SKY_FIELD(view);
}

Unit* Unit::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    return FromPool<Unit>(position, rotation);
}

void Unit::Move(engine::Vec3 direction) {
    if (Movement* m = movement.get()) m->Move(direction);
}

void Unit::Stop() {
    if (Movement* m = movement.get()) m->Stop();
}

void Unit::Aim(engine::Vec3 vector) {
    if (Weapon* w = weapon.get()) w->Aim(vector);
}

void Unit::ResetAim() {
    if (Weapon* w = weapon.get()) w->Reset();
}

void Unit::Fire() {
    Weapon* w = weapon.get();
    // A weapon with no aim behaviour counts as on target, so then only the reload holds the shot
    // back.
    if (!w || !w->aim() || !w->ready()) return;
    w->Fire();
    if (UnitView* v = view.get()) v->Fire();
}

void Unit::Explode() {
    // This ends in Remove, so the clip below starts on a unit that is already given back.
    Destroy();
    if (UnitView* v = view.get()) v->Explode();
}

void Unit::Destroy() {
    Target::Destroy();
    Remove();
}

void Unit::Hit(const Damage& damage, engine::Vec3 point) {
    if (StandardHit(damage, point)) Explode();
}

// Once per scene object (Start never runs twice), so the subscription survives pooling.
void Unit::Start() {
    if (Movement* m = movement.get())
        m->onStateChanged.Subscribe(this, &Unit::OnMovementStateChanged);
}

void Unit::OnMovementStateChanged(Movement::State state) {
    UnitView* v = view.get();
    if (!v) return;
    if (state == Movement::State::Move)
        v->Move();
    else
        v->Stop();
}

#include "player/ExplosionBox.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"

SKY_REFLECT(ExplosionBox) {
    SKY_FIELD(barrel).Required("a booby trap needs its barrel");
    SKY_FIELD(weaponID);
    SKY_FIELD(collision).Required("a booby trap needs the damage it deals");
}

void ExplosionBox::Init(engine::Vec3 position, engine::Quat rotation) {
    (void)position;
    (void)rotation;
    gameObject().SetActive(true);
}

// Armed on every enabling rather than in Init, so a box placed in a scene, not spawned, is a
// trap too.
void ExplosionBox::OnEnable() {
    removed_ = false;
    if (Barrel* body = barrel.get()) {
        body->onDestroyed.Unsubscribe(this, &ExplosionBox::OnBarrelDestroyed);
        body->onDestroyed.Subscribe(this, &ExplosionBox::OnBarrelDestroyed);
    }
}

void ExplosionBox::PickUp(Airplane& plane) {
    if (removed_) return;
    if (MountCollision* damage = collision.get()) damage->Collide(plane, position(), weaponID);
    Remove();
}

void ExplosionBox::Remove() {
    if (removed_) return;
    Barrel* body = barrel.get();
    // Exploding the barrel raises its onDestroyed, which finishes the box.
    if (body && body->isAlive())
        body->Explode();
    else
        Finish(/*pooledByBarrel=*/false);
}

void ExplosionBox::OnBarrelDestroyed(Target& target) {
    target.onDestroyed.Unsubscribe(this, &ExplosionBox::OnBarrelDestroyed);
    // The barrel's removal, which follows this notice, pools the barrel's object: when that is
    // the box itself, the box goes with it.
    Finish(/*pooledByBarrel=*/&target.gameObject() == &gameObject());
}

// The end of one life: onRemoved once, and the object out of the field and in the pool.
void ExplosionBox::Finish(bool pooledByBarrel) {
    if (removed_) return;
    removed_ = true;
    onRemoved.Raise(*this);
    if (pooledByBarrel || !gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}

/*
 * Explodes on a hit for which StandardHit returns true, and leaves the scene before the explode
 * clip plays.
 */
#include "combat/Barrel.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"

SKY_REFLECT(Barrel) {
    SKY_FIELD(explodeAnimation);
}

Barrel* Barrel::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    return FromPool<Barrel>(position, rotation);
}

void Barrel::Explode() {
    Destroy();
    if (UnitAnimationClip* clip = explodeAnimation.get()) clip->Play();
}

void Barrel::Hit(const Damage& damage, engine::Vec3 point) {
    if (StandardHit(damage, point)) Explode();
}

void Barrel::Destroy() {
    // Target's part runs first, while the barrel has not yet been given back.
    Target::Destroy();
    Remove();
}

// A pooled target with armor that blows up when shot: a fuel drum, a sky mine's body, the
// balloon of the first lesson, the hidden body of a booby-trapped crate. It joins no side by
// itself (the explosive barrel adds it when asked to).
#pragma once

#include "combat/Target.h"
#include "combat/UnitAnimationClip.h"
#include "engine/core/Ref.h"

class Barrel : public Target {
    SKY_COMPONENT(Barrel, Target)

public:
    // Played after the barrel has left the scene, so a clip that shows anything spawns its own
    // pooled effect at the clip's place.
    engine::Ref<UnitAnimationClip> explodeAnimation; // optional

    // Called on a template: an instance from the pool at the pose, activated (Target's pool
    // contract, which also gives it back whole in Remove).
    virtual Barrel* Instantiate(engine::Vec3 position, engine::Quat rotation);
    // Destroy (onDestroyed, then Remove), then the explode clip.
    virtual void Explode();

    void Hit(const Damage& damage, engine::Vec3 point) override;
    void Destroy() override;
};

// A unit's debris explosion: a pooled object holding a GeometryEmitter whose pieces fly apart,
// fade and disappear. Enabling it shows its effect (a flash, a puff) where it is; once its
// emitter has finished it gives itself back to the pool. A unit's explode clip takes one where
// the unit was; projectiles show one as their explosion effect.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "world/Effect.h"
#include "world/GeometryEmitter.h"

class UnitExplosionAnimation : public AObject {
    SKY_COMPONENT(UnitExplosionAnimation, AObject)

public:
    engine::Ref<GeometryEmitter> emitter;
    engine::Ref<Effect> effect; // a template, optional
    bool autoRemove = true;

    // Called on a template: an instance from the scene's pool at the pose, activated.
    UnitExplosionAnimation* Instantiate(engine::Vec3 position, engine::Quat rotation);
    void Remove();

    void OnEnable() override;
    // Placed before its emitter on the object, it is given back in the step after the emitter
    // stopped.
    void FixedUpdate() override;
};

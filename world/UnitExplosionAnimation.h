// A unit's debris explosion: a pooled object whose pieces fly apart, and which gives itself back
// when they have settled. A unit's explode clip takes one where the unit was.
//
// SEAM: the debris emitter comes with the geometry emitter. What is here is the pool contract,
// so the explode clip is complete; data cannot place the kind until the emitter exists.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

class UnitExplosionAnimation : public AObject {
    SKY_COMPONENT(UnitExplosionAnimation, AObject)

    // Called on a template: an instance from the scene's pool at the pose, activated.
    UnitExplosionAnimation* Instantiate(engine::Vec3 position, engine::Quat rotation);
    void Remove();
};

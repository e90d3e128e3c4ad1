// The look and sound of a unit, kept apart from its logic: up to three clips, one per shot,
// one for the explosion and one that runs while the unit moves. Every clip is optional.
#pragma once

#include "combat/UnitAnimationClip.h"
#include "engine/core/Ref.h"

class UnitView : public AObject {
    SKY_COMPONENT(UnitView, AObject)

public:
    engine::Ref<UnitAnimationClip> fireClip;
    engine::Ref<UnitAnimationClip> explodeClip;
    engine::Ref<UnitAnimationClip> moveClip;

    void Fire();
    void Explode();
    void Move();
    void Stop();
};

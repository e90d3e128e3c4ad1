// A destroyed ground unit: its debris explosion, a separate pooled object taken where the clip
// is.
#pragma once

#include "combat/UnitAnimationClip.h"
#include "engine/core/Ref.h"
#include "world/UnitExplosionAnimation.h"

class UnitExploseClip : public UnitAnimationClip {
    SKY_COMPONENT(UnitExploseClip, UnitAnimationClip)

public:
    engine::Ref<UnitExplosionAnimation> unitExplosionAnimation; // a template

    void Play() override;
};

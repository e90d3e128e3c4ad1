// A shot-down plane: its falling wreck, a separate pooled object taken where the clip is.
#pragma once

#include "combat/UnitAnimationClip.h"
#include "engine/core/Ref.h"
#include "world/FalldownAnimation.h"

class PlaneExploseClip : public UnitAnimationClip {
    SKY_COMPONENT(PlaneExploseClip, UnitAnimationClip)

public:
    engine::Ref<FalldownAnimation> falldownAnimation; // a template

    void Play() override;
};

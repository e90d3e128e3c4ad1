// An explosion shown as a separate pooled effect where the clip is. The exploding unit is
// already deactivated when its explode clip plays, so nothing of the unit's own can show it.
#pragma once

#include "combat/UnitAnimationClip.h"
#include "engine/core/Ref.h"
#include "world/Effect.h"

class EngineExploseClip : public UnitAnimationClip {
    SKY_COMPONENT(EngineExploseClip, UnitAnimationClip)

public:
    engine::Ref<Effect> effect; // a template

    void Play() override;
};

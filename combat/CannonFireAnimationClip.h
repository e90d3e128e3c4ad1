// A cannon's shot: the barrel's recoil and one shot sound.
#pragma once

#include "combat/UnitAnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "world/RecoilAnimation.h"

class CannonFireAnimationClip : public UnitAnimationClip {
    SKY_COMPONENT(CannonFireAnimationClip, UnitAnimationClip)

public:
    engine::Ref<RecoilAnimation> recoilAnimation;
    engine::Ref<engine::AudioSource> audioSource; // optional

    void Play() override;
};

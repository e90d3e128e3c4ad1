// A shot heard, not seen: one clip picked at random, played on top of the earlier ones.
#pragma once

#include "combat/UnitAnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class SoundFireAnimationClip : public UnitAnimationClip {
    SKY_COMPONENT(SoundFireAnimationClip, UnitAnimationClip)

public:
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> clips; // picked uniformly at random

    void Play() override;
};

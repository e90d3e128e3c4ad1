// A sound picked at random each time its object appears: a pooled explosion sounds one of its
// variants on every use. With chance `rate` it plays one clip of `clips`, chosen uniformly, once
// on top of whatever its source plays.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class SoundEffectRandomizer : public engine::Behaviour {
    SKY_COMPONENT(SoundEffectRandomizer, engine::Behaviour)

public:
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    // The chance to play, 0..1: a cosmetic draw of the engine's random source in [0, 1] must
    // fall below it, so 1 plays on every activation but the one in 2^24 whose draw is exactly 1.
    float rate = 1;

    void OnEnable() override;
};

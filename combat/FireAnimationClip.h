// A gun's shot: the muzzle flash and a shot sound. The sounds play on a small ring of sources
// used in turn, so rapid shots overlap instead of cutting each other off.
#pragma once

#include "combat/UnitAnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "world/SpriteAnimation.h"

#include <memory>
#include <vector>

class FireAnimationClip : public UnitAnimationClip {
    SKY_COMPONENT(FireAnimationClip, UnitAnimationClip)

public:
    // How every source of the ring is made: heard within 20 units of the listener, fading
    // linearly from full at the gun to silence at 20.
    static constexpr bool PLAY_ON_AWAKE = false;
    static constexpr float VOLUME = 0.6f;
    static constexpr float MAX_DISTANCE = 20.0f;
    static constexpr float MIN_DISTANCE = 0.0f;
    static constexpr int PRIORITY = 124;

    engine::Ref<engine::GameObject> audioSourceObject; // optional: without it the gun is silent
    engine::Ref<SpriteAnimation> spriteAnimation;      // optional: the muzzle flash
    // Source i of the ring plays clip i modulo their number.
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    int audioSourceCount = 3; // the ring's size; 0 once the clip turns out silent

    // Runtime: the ring, and the source the next shot uses.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    int clipIndex = 0;

    void Start() override;
    void Play() override;
};

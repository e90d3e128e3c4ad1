// A sprite that shows in one colour and fades to another over `time` seconds of physics steps,
// then hides, or starts the fade again when it loops (a spark, a glow).
#pragma once

#include "engine/core/Math.h"
#include "world/SpriteAnimation.h"

class SpriteColorAnimation : public SpriteAnimation {
    SKY_COMPONENT(SpriteColorAnimation, SpriteAnimation)

public:
    engine::Color firstColor{1, 1, 1, 1};
    engine::Color secondColor{1, 1, 1, 0};
    float time = 1; // seconds of one fade
    bool loop = false;
    bool playAtStart = false;

    // Runtime.
    float timer = 0;
    bool playing = false;

    void Play() override;
    void Stop() override;

    void Start() override;
    void FixedUpdate() override;
};

// A flash played frame by frame from a texture sheet (a muzzle flash): frames laid out in a
// grid of frame-sized cells, frame 0 at the top left, running left to right, then downward.
// One play lasts `time` seconds of physics steps and then hides the sprite.
#pragma once

#include "engine/core/Math.h"
#include "world/SpriteAnimation.h"

class SpiteFlashAnimation : public SpriteAnimation {
    SKY_COMPONENT(SpiteFlashAnimation, SpriteAnimation)

public:
    float time = 0.1f;         // seconds of one play
    engine::Vec2 offset{1, 1}; // one frame's size in texture coordinates

    // Runtime.
    float timer = 0;
    bool playing = false;
    int frames = 0, cols = 0, rows = 0;

    // Shows frame n of the sheet (n modulo the frame count).
    void SetFrame(int n);
    void Play() override;
    void Stop() override;

    void Start() override;
    void FixedUpdate() override;
};

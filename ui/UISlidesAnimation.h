// A cycling indicator (the loading screen's dots): a fixed amount per frame, not the measured
// frame time, goes into the timer, and each time it passes `animationDelay` the indicator shows
// the next of `stateCount` states. With the defaults 7 × 0.033333335 < 0.25 < 8 × 0.033333335,
// so the state advances on every 8th frame: frames 8, 16, 24, 32 show 0, 1, 2, 3, then 0 again.
// Stop leaves it where it is.
#pragma once

#include "ui/UIAnimationClip.h"
#include "ui/UIIndicator.h"

class UISlidesAnimation : public UIAnimationClip {
    SKY_COMPONENT(UISlidesAnimation, UIAnimationClip)

    engine::Ref<UIIndicator> indicator;
    float animationDelay = 0.25f;
    int stateCount = 4;
    bool playAtStart = false;
    float deltaTime = 1.0f / 30.0f; // per frame, whatever the frame rate
    float timer = 0;
    int state = 0;

    void Play() override { isPlaying = true; }
    void Stop() override { isPlaying = false; }
    void Start() override { isPlaying = playAtStart; }
    void Update() override;
};

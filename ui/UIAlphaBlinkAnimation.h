// A pulsing text: its alpha rises from alpha.min to alpha.min + alpha.max and back, linearly,
// at `speed` alpha per real second (so one cycle takes 2 × alpha.max / speed seconds; with
// alpha (0.3, 0.7) and speed 1: 0.3 → 1.0 → 0.3 in 1.4 s). Runs on real time, so it keeps
// pulsing while the game is paused. Stopping puts the alpha back to 1.
#pragma once

#include "core/Interval.h"
#include "text/UIText.h"
#include "ui/UIAnimationClip.h"

class UIAlphaBlinkAnimation : public UIAnimationClip {
    SKY_COMPONENT(UIAlphaBlinkAnimation, UIAnimationClip)

    engine::Ref<UIText> text;
    Interval alpha;
    float speed = 0;
    bool playAtStart = true;

    void Play() override;
    void Stop() override;
    // The alpha at real time t.
    float AlphaAt(float t) const;

    void Start() override;
    void Update() override;
};

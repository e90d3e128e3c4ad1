// A blinking highlight: flips `highlight` between shown and hidden each time more than
// `blinkDelay` real seconds have gathered, whatever the game's time scale. While paused or
// while `element` is hidden no time is taken in, but the clock of the last look stays where it
// was, so the whole span counts at the next running frame and flips the highlight at once:
//
//   frame  real t  state            timer after   highlight
//   Play   0.0     -                0             -
//   1      0.3     running          0.3           -
//   2      0.6     running          0 (> 0.5)     flipped
//   3      0.8     paused           0             -
//   4      1.5     running again    0 (0.9 > 0.5) flipped
#pragma once

#include "ui/UIAnimationClip.h"
#include "ui/UIElement.h"

class UIBlinkAnimation : public UIAnimationClip {
    SKY_COMPONENT(UIBlinkAnimation, UIAnimationClip)

    engine::Ref<UIElement> element;
    engine::Ref<UIElement> highlight;
    float blinkDelay = 0.5f; // real seconds
    bool playAtStart = true;
    float timer = 0;
    float lastTime = 0;
    bool pause = false;

    void Play() override;
    void Stop() override;
    void Pause(bool value) override { pause = value; }

    void Start() override;
    void Update() override;
};

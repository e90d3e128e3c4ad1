// Frame-by-frame pictures on an indicator: every physics step adds step time × `speed` to a
// timer, and each time it passes 1 the next state is shown (0, 1, …, n − 1, 0, …). The first
// picture after Play is state 0; Stop shows state 0 again.
#pragma once

#include "ui/UIAnimationClip.h"
#include "ui/UIIndicator.h"

class UIFrameAnimation : public UIAnimationClip {
    SKY_COMPONENT(UIFrameAnimation, UIAnimationClip)

    engine::Ref<UIIndicator> indicator;
    float speed = 0; // frames per second
    int frameIndex = 0;
    int frameCount = 0;
    float timer = 0;

    void Play() override;
    void Stop() override;

    void Start() override;
    void FixedUpdate() override;
};

// An alarm light: while playing, a picture's alpha swells from 0 to maxAlpha and back once every
// `period` real seconds (a raised cosine, so it starts and ends dark); stopped, the picture is
// clear. The picture stays shown with its screen, so hiding and showing the screen never leaves
// a stale light on. Runs on real time: it keeps pulsing while the game is paused.
#pragma once

#include "engine/core/Ref.h"
#include "ui/UIAnimationClip.h"
#include "ui/UIView.h"

class UIPulseAnimation : public UIAnimationClip {
    SKY_COMPONENT(UIPulseAnimation, UIAnimationClip)

    engine::Ref<UIView> view;
    float period = 0.6f; // seconds a pulse
    float maxAlpha = 1;
    float time = 0; // into the pulse

    void Play() override;
    void Stop() override;
    // The alpha `t` seconds into the pulsing.
    float AlphaAt(float t) const;

    void Start() override;
    void Update() override;
};

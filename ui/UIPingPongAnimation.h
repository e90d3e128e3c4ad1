// A ping-pong slide: every physics step while `element` is shown, the object sits between its
// start and start + `vector` at the triangle wave of the scaled game time × `speed` (0 → 1 → 0
// over 2 units of it). Scaled time: it stops while the game is paused.
#pragma once

#include "ui/UIAnimationClip.h"
#include "ui/UIElement.h"

class UIPingPongAnimation : public UIAnimationClip {
    SKY_COMPONENT(UIPingPongAnimation, UIAnimationClip)

    engine::Ref<UIElement> element;
    engine::Vec3 vector{0, 0, 0};
    float speed = 0;
    bool playAtStart = false;
    engine::Vec3 startPoint{0, 0, 0};
    engine::Vec3 endPoint{0, 0, 0};

    void Play() override;
    void Stop() override;
    void Start() override;
    void FixedUpdate() override;
};

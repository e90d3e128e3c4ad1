// Move away and back: Play jumps (or, with `smooth` below 1, glides) the object by `delta`,
// holds it there for `delay` real seconds, then takes it back to where it started and keeps it
// there until stopped. Stop puts it back at once.
#pragma once

#include "ui/UIAnimationClip.h"

class UIMoveAnimationClip : public UIAnimationClip {
    SKY_COMPONENT(UIMoveAnimationClip, UIAnimationClip)

    engine::Vec3 delta{0, 0, 0};
    float smooth = 1; // share of the remaining way per frame, 0 … 1
    float delay = 2.5f;
    engine::Vec3 startPoint{0, 0, 0};
    engine::Vec3 endPoint{0, 0, 0};
    float startTime = 0;

    void Play() override;
    void Stop() override;
    void Update() override;
};

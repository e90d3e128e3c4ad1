/*
 * Steps an indicator through its states on the physics clock; while the indicator is hidden the
 * timer stands still, so it resumes at the same frame.
 */
#include "ui/UIFrameAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(UIFrameAnimation) {
    SKY_FIELD(indicator);
    SKY_FIELD(speed);
}

void UIFrameAnimation::Start() {
    if (UIIndicator* i = indicator.get()) frameCount = static_cast<int>(i->states.size());
}

void UIFrameAnimation::Play() {
    isPlaying = true;
    frameIndex = 0;
}

void UIFrameAnimation::Stop() {
    isPlaying = false;
    if (UIIndicator* i = indicator.get()) i->SetState(0);
}

void UIFrameAnimation::FixedUpdate() {
    UIIndicator* i = indicator.get();
    if (!isPlaying || !i || !i->show()) return;
    timer += engine::Time::fixedDeltaTime() * speed;
    // The comparison is strict: if each step adds 0.25, the fourth reaches 1 and waits, and the
    // fifth changes the picture.
    if (timer > 1) {
        timer = 0;
        // An indicator without states has nothing to show (and would divide by zero).
        if (frameCount > 0) i->SetState(frameIndex % frameCount);
        ++frameIndex;
    }
}

/*
 * Drives a picture's alpha from an elapsed time that advances only while playing; Stop resets both
 * the time and the alpha.
 */
#include "ui/UIPulseAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <cmath>

SKY_REFLECT(UIPulseAnimation) {
    SKY_FIELD(view).Required("the picture that pulses");
    SKY_FIELD(period);
    SKY_FIELD(maxAlpha);
    r.Validator([](const UIPulseAnimation& a, std::vector<std::string>& problems) {
        if (a.period <= 0) problems.push_back("period: a pulse needs a length above 0");
    });
}

float UIPulseAnimation::AlphaAt(float t) const {
    if (period <= 0) return maxAlpha;
    constexpr float TWO_PI = 6.28318530718f;
    // With period 0.6 and maxAlpha 1: 0 at t = 0, 0.5 at 0.15, 1 at 0.3 and 0 again at 0.6.
    return maxAlpha * (0.5f - 0.5f * std::cos(TWO_PI * t / period));
}

void UIPulseAnimation::Play() {
    // A repeated Play keeps the current phase, so the light does not jump to dark.
    if (!isPlaying) time = 0;
    isPlaying = true;
}

void UIPulseAnimation::Stop() {
    isPlaying = false;
    time = 0;
    if (UIView* v = view.get()) v->setAlpha(0);
}

void UIPulseAnimation::Start() {
    // Leaves the alpha alone if Play came before Start.
    if (!isPlaying)
        if (UIView* v = view.get()) v->setAlpha(0);
}

void UIPulseAnimation::Update() {
    if (!isPlaying) return;
    time += engine::Time::unscaledDeltaTime();
    if (UIView* v = view.get()) v->setAlpha(AlphaAt(time));
}

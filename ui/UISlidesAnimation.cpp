/*
 * Steps an indicator through its states on a frame-driven timer that freezes while the indicator
 * is hidden.
 */
#include "ui/UISlidesAnimation.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UISlidesAnimation) {
    SKY_FIELD(indicator);
    SKY_FIELD(animationDelay);
    SKY_FIELD(stateCount);
    SKY_FIELD(playAtStart);
    SKY_FIELD(deltaTime);
    r.Validator([](const UISlidesAnimation& a, std::vector<std::string>& problems) {
        if (a.stateCount <= 0)
            problems.push_back("stateCount: a slides animation needs at least one state");
    });
}

void UISlidesAnimation::Update() {
    UIIndicator* i = indicator.get();
    if (!isPlaying || !i || !i->show()) return;
    timer += deltaTime;
    if (timer > animationDelay) {
        // Drops the excess over the delay, so every interval takes the same number of frames.
        timer = 0;
        if (stateCount > 0) i->SetState(state % stateCount);
        // Incremented after use, so the first step shows state 0.
        ++state;
    }
}

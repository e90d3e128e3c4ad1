/*
 * Play displaces the part at once and zeroes timer; Update then slides it back until timer reaches
 * time. Start must run before Play, because it records the resting place both of them use.
 */
#include "world/RecoilAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(RecoilAnimation) {
    SKY_FIELD(force);
    SKY_FIELD(time);
    r.Method("Play", &RecoilAnimation::Play);
}

void RecoilAnimation::Start() {
    defaultPosition = localPosition();
    timer = time;
}

void RecoilAnimation::Play() {
    setLocalPosition(defaultPosition + force);
    timer = 0;
}

void RecoilAnimation::Update() {
    if (!(timer < time)) return;
    timer += engine::Time::deltaTime();
    setLocalPosition(engine::math::Lerp(defaultPosition + force, defaultPosition, timer / time));
}

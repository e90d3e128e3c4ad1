/*
 * Slides its own object along a segment captured by Play, computing each position from the clock
 * instead of accumulating steps.
 */
#include "ui/UIPingPongAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(UIPingPongAnimation) {
    SKY_FIELD(element);
    SKY_FIELD(vector);
    SKY_FIELD(speed);
    SKY_FIELD(playAtStart);
}

void UIPingPongAnimation::Start() {
    if (playAtStart) Play();
}

void UIPingPongAnimation::Play() {
    startPoint = transform().position();
    // Fixed here: a later change to vector has no effect until the next Play.
    endPoint = startPoint + vector;
    isPlaying = true;
}

void UIPingPongAnimation::Stop() {
    isPlaying = false;
    transform().setPosition(startPoint);
}

void UIPingPongAnimation::FixedUpdate() {
    if (!isPlaying) return;
    UIElement* e = element.get();
    if (e && !e->show()) return;
    // At speed 0.5, time 3 gives 1.5, which folds back to 0.5.
    const float t = engine::math::PingPong(engine::Time::time() * speed, 1.0f);
    transform().setPosition(engine::math::Lerp(startPoint, endPoint, t));
}

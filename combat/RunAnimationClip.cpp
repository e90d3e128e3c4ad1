/*
 * Start fixes two end directions, Play and Stop only flip a flag, and while it is set each physics
 * step swings the parts between those ends in opposition.
 */
#include "combat/RunAnimationClip.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(RunAnimationClip) {
    SKY_FIELD(right).Required("the run clip needs its right part");
    SKY_FIELD(left).Required("the run clip needs its left part");
    SKY_FIELD(angle);
    SKY_FIELD(speed);
}

void RunAnimationClip::Start() {
    vectorRight = engine::math::Rotate(engine::math::Euler(angle, 0, 0), forward());
    vectorLeft = engine::math::Rotate(engine::math::Euler(-angle, 0, 0), forward());
}

void RunAnimationClip::OnEnable() {
    isPlaying = false;
}

void RunAnimationClip::FixedUpdate() {
    if (!isPlaying) return;
    // Runs 0 to 1 and back: at speed 1, times 0.25 and 1.75 both give 0.25. The phase follows the
    // global clock, so a restarted clip jumps to the current phase.
    float p = engine::math::PingPong(engine::Time::time() * speed, 1);
    if (engine::Transform* r = right.get())
        r->setForward(engine::math::Slerp(vectorLeft, vectorRight, p));
    if (engine::Transform* l = left.get())
        l->setForward(engine::math::Slerp(vectorRight, vectorLeft, p));
}

void RunAnimationClip::Play() {
    isPlaying = true;
}

void RunAnimationClip::Stop() {
    isPlaying = false;
}

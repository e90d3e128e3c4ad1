#include "combat/RunAnimationClip.h"

#include "engine/core/Time.h"

SKY_REFLECT(RunAnimationClip) {
    r.Field("right", &RunAnimationClip::right);
    r.Field("left", &RunAnimationClip::left);
    r.Field("angle", &RunAnimationClip::angle);
    r.Field("speed", &RunAnimationClip::speed);
    r.Validator([](const RunAnimationClip& clip, std::vector<std::string>& problems) {
        if (!clip.right.get()) problems.push_back("right: the run clip needs its right part");
        if (!clip.left.get()) problems.push_back("left: the run clip needs its left part");
    });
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

#include "combat/SelfRotateAnimation.h"

#include "engine/core/Time.h"

SKY_REFLECT(SelfRotateAnimation) {
    r.Field("rotate", &SelfRotateAnimation::rotate);
    r.Field("resetLocalRotation", &SelfRotateAnimation::resetLocalRotation);
}

void SelfRotateAnimation::OnEnable() {
    if (resetLocalRotation) setLocalRotation(engine::math::Identity());
}

void SelfRotateAnimation::FixedUpdate() {
    Rotate(rotate * engine::Time::deltaTime(), engine::Space::Self);
}

/*
 * Spins by small turns that accumulate in the transform; without the reset, a re-enabled part
 * carries on from its last pose.
 */
#include "combat/SelfRotateAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(SelfRotateAnimation) {
    SKY_FIELD(rotate);
    SKY_FIELD(resetLocalRotation);
}

void SelfRotateAnimation::OnEnable() {
    if (resetLocalRotation) setLocalRotation(engine::math::Identity());
}

void SelfRotateAnimation::FixedUpdate() {
    Rotate(rotate * engine::Time::deltaTime(), engine::Space::Self);
}

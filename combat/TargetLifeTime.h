// Destroys its target once `time` seconds of physics steps have passed since it was enabled.
// A time of 0 or less never destroys it.
#pragma once

#include "combat/Target.h"
#include "engine/core/Ref.h"

class TargetLifeTime : public engine::Behaviour {
    SKY_COMPONENT(TargetLifeTime, engine::Behaviour)

public:
    engine::Ref<Target> target;
    float time = 0; // seconds

    void OnEnable() override;
    void FixedUpdate() override;
    float elapsed() const { return timer; }

private:
    float timer = 0; // seconds since enabled, stops growing once it reaches time
};

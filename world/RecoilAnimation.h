// The kick of a cannon's barrel on a shot, played by the cannon's fire clip: the barrel jumps
// back by `force` (local units) and slides home over `time` seconds.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

class RecoilAnimation : public AObject {
    SKY_COMPONENT(RecoilAnimation, AObject)

public:
    engine::Vec3 force{0}; // the kick, in the parent's units
    float time = 0.3f;     // seconds of the return

    // Runtime.
    engine::Vec3 defaultPosition{0};
    float timer = 0;

    virtual void Play();

    // Takes the resting place. The timer starts run out, so nothing moves before the first
    // shot (a timer of 0 would show a kick at the start).
    void Start() override;
    void Update() override;
};

// An effect that gives itself back to the pool `delay` seconds of game time after it was
// shown: explosions, hit flashes, muzzle smoke.
#pragma once

#include "world/Effect.h"

class AutoRemoveEffect : public Effect {
    SKY_COMPONENT(AutoRemoveEffect, Effect)

public:
    float delay = 0; // seconds shown; the effect goes at the first step past it

    // Runtime: seconds since it was last enabled.
    float timer = 0;

    void OnEnable() override;
    void FixedUpdate() override;
};

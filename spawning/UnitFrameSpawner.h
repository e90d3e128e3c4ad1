// A spawning window of lifeTime seconds: one unit per spawnDelay while fewer than maxUnitLimit
// are alive; once the window is over, finished in the first step with none alive. Per step:
//
//   window open     lifeTimer += step; if alive < maxUnitLimit: timer += step, and once it is
//                   past spawnDelay: timer = 0, one unit
//   window over     none alive: deactivate, onFinished
#pragma once

#include "spawning/SingleUnitSpawner.h"

class UnitFrameSpawner : public SingleUnitSpawner {
    SKY_COMPONENT(UnitFrameSpawner, SingleUnitSpawner)

public:
    float lifeTime = 40; // seconds of the window

    float lifeTimer() const { return lifeTimer_; }

    void FixedUpdate() override;

private:
    float lifeTimer_ = 0;
};

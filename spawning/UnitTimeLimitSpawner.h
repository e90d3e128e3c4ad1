// A spawning window of `time` seconds: one unit per spawnDelay while fewer than maxUnitLimit are
// alive. It finishes once the window has closed and none of its units is alive: on the loss of
// the last one, or in the first step after the window closed with none out (so a window that
// closes while the field is empty does not leave a waiting mission without an end).
//
//   step          timer += step (always); window over, none alive: deactivate, onFinished;
//                 window open and alive < maxUnitLimit: spawnTimer += step, and once past
//                 spawnDelay: spawnTimer = 0, one unit
//   unit lost     none alive and the window over: deactivate, onFinished
#pragma once

#include "spawning/SingleUnitSpawner.h"

class UnitTimeLimitSpawner : public SingleUnitSpawner {
    SKY_COMPONENT(UnitTimeLimitSpawner, SingleUnitSpawner)

public:
    float time = 30; // seconds of the window

    float windowTime() const { return timer; }

    void FixedUpdate() override;

protected:
    void OnUnitLost(Target& unit) override;

private:
    void FinishOnce();
    float spawnTimer = 0;
};

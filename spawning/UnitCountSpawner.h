// A fixed number of units, a few at a time: one unit per spawnDelay while fewer than
// maxUnitLimit are alive, until maxUnitCount have come; finished in the first step with none
// alive and all sent. Counted in physics steps:
//
//   step with                               does
//   none alive, all spawned                 deactivate, onFinished
//   alive >= maxUnitLimit or all spawned    waits (the timer stands still)
//   timer < spawnDelay                      timer += step
//   otherwise                               timer = 0, one unit
//
// So the unit comes on the step after the timer has reached spawnDelay.
#pragma once

#include "spawning/SingleUnitSpawner.h"

class UnitCountSpawner : public SingleUnitSpawner {
    SKY_COMPONENT(UnitCountSpawner, SingleUnitSpawner)

public:
    int maxUnitCount = 3; // most in total

    UnitCountSpawner() { maxUnitLimit = 1; }

    void FixedUpdate() override;
};

// Up to maxUnitCount units, maxUnitLimit at a time, one per spawnDelay; finished on the loss
// that leaves none alive with all sent. With maxUnitLimit 0 it never sends by itself: a
// warehouse trigger makes it send one unit per delivered box (SpawnStep).
//
//   step            full (all sent, or alive >= maxUnitLimit): nothing; else timer += step, and
//                   once past spawnDelay: timer = 0, one unit
//   unit lost       counted in UnitsDestroyed when its armor ran out (not when it left some
//                   other way); none alive and all sent: onFinished
#pragma once

#include "spawning/SingleUnitSpawner.h"

class UnitTimeSpawner : public SingleUnitSpawner {
    SKY_COMPONENT(UnitTimeSpawner, SingleUnitSpawner)

public:
    int maxUnitCount = 50;

    int unitsDestroyed() const { return unitsDestroyed_; }
    void setUnitsDestroyed(int value) { unitsDestroyed_ = value; }

    void FixedUpdate() override;

protected:
    void OnUnitLost(Target& unit) override;

private:
    int unitsDestroyed_ = 0;
};

// Waves as UnitWaveSpawner sends them, with a time limit on starting new ones: its clock runs
// from the spawner's creation (the objective screen included), and a wave wiped out after
// `time` seconds ends the spawner instead of calling the next. A faster player meets more waves.
//
//   wave wiped out     onWaveFinished(index); clock < time and a next wave: it becomes active;
//                      else no wave, onFinished (the index is not advanced when time is up)
#pragma once

#include "spawning/WaveSpawner.h"

class UnitFrameWaveSpawner : public WaveSpawner {
    SKY_COMPONENT(UnitFrameWaveSpawner, WaveSpawner)

public:
    float time = 0; // seconds after which no new wave is started

    float missionTime() const { return missionTime_; }

    void FixedUpdate() override;

protected:
    void WaveOver() override;

private:
    float missionTime_ = 0;
};

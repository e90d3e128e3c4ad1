// Waves one after another: each comes its own spawnDelay after the previous one was wiped out
// (the first after the mission's start), all at once; finished when the last one is wiped out,
// right after its onWaveFinished.
#pragma once

#include "spawning/WaveSpawner.h"

class UnitWaveSpawner : public WaveSpawner {
    SKY_COMPONENT(UnitWaveSpawner, WaveSpawner)

public:
    void SetAcitveWave(const Wave& wave) { SetActiveWave(wave); }

protected:
    void WaveOver() override;
};

// A bonus when one of the listed waves of a wave spawner is wiped out, if the bonus spawner
// has room for one.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "spawning/BonusSpawner.h"
#include "spawning/UnitWaveSpawner.h"

#include <vector>

class BonusSpawnWaveTrigger : public engine::Behaviour {
    SKY_COMPONENT(BonusSpawnWaveTrigger, engine::Behaviour)

public:
    engine::Ref<BonusSpawner> bonusSpawner;
    engine::Ref<UnitWaveSpawner> waveSpawner; // only a UnitWaveSpawner, as BonusSpawnTrigger
    std::vector<int> waves;                   // wave indexes

    void Start() override;

private:
    void OnWaveFinished(WaveSpawner& spawner, int wave);
};

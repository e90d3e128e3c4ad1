// A bonus after every wave but the last of a wave spawner (none after the last: the mission is
// won then), whatever the bonus spawner's limit or activity.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "spawning/BonusSpawner.h"
#include "spawning/UnitWaveSpawner.h"

class BonusSpawnTrigger : public engine::Behaviour {
    SKY_COMPONENT(BonusSpawnTrigger, engine::Behaviour)

public:
    engine::Ref<BonusSpawner> bonusSpawner;
    // Only a UnitWaveSpawner: a timed-wave spawner's last wave is not known in advance.
    engine::Ref<UnitWaveSpawner> waveSpawner;

    void Start() override;

private:
    void OnWaveFinished(WaveSpawner& spawner, int wave);
};

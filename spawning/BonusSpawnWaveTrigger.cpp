/*
 * Start subscribes to the wave spawner; a finished wave is then looked up by its index in the
 * list.
 */
#include "spawning/BonusSpawnWaveTrigger.h"

#include "engine/core/FieldCodecs.h"

#include <algorithm>

SKY_REFLECT(BonusSpawnWaveTrigger) {
    SKY_FIELD(bonusSpawner).Required("the spawner that puts out the bonus");
    SKY_FIELD(waveSpawner).Required("the UnitWaveSpawner whose waves it follows");
    SKY_FIELD(waves).Required("the indexes of the waves that earn a bonus");
}

void BonusSpawnWaveTrigger::Start() {
    if (UnitWaveSpawner* s = waveSpawner.get())
        s->onWaveFinished.Subscribe(this, &BonusSpawnWaveTrigger::OnWaveFinished);
}

void BonusSpawnWaveTrigger::OnWaveFinished(WaveSpawner&, int wave) {
    BonusSpawner* b = bonusSpawner.get();
    // SpawnBonus does not check the limit itself, so it is checked here; a bonus refused for lack
    // of room is not made up later.
    if (b && !b->isLimit() && std::find(waves.begin(), waves.end(), wave) != waves.end())
        b->SpawnBonus();
}

/*
 * Start subscribes to the wave spawner, and a finished wave then calls SpawnBonus directly, which
 * has no limit check.
 */
#include "spawning/BonusSpawnTrigger.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(BonusSpawnTrigger) {
    SKY_FIELD(bonusSpawner).Required("the spawner that puts out the bonus");
    SKY_FIELD(waveSpawner).Required("the UnitWaveSpawner whose waves it follows");
}

void BonusSpawnTrigger::Start() {
    if (UnitWaveSpawner* s = waveSpawner.get())
        s->onWaveFinished.Subscribe(this, &BonusSpawnTrigger::OnWaveFinished);
}

void BonusSpawnTrigger::OnWaveFinished(WaveSpawner& spawner, int wave) {
    // Of 3 waves, 0 and 1 pass and 2 does not; the cast to int makes an empty list give -1, not a
    // huge unsigned value.
    if (wave < static_cast<int>(spawner.waves.size()) - 1)
        if (BonusSpawner* b = bonusSpawner.get()) b->SpawnBonus();
}

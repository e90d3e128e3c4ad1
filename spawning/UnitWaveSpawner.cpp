/*
 * Reports the finished wave under its own index, then advances or ends.
 */
#include "spawning/UnitWaveSpawner.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UnitWaveSpawner) {}

void UnitWaveSpawner::WaveOver() {
    onWaveFinished.Raise(*this, waveIndex_);
    ++waveIndex_;
    if (!ActivateWave(waveIndex_)) EndWaves();
}

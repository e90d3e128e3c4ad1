// What the two wave spawners share (UnitWaveSpawner, UnitFrameWaveSpawner): a list of waves,
// each a number of units from its own delegate, sent all at once spawnDelay seconds after it
// became the active wave; the next wave is chosen when the last unit of the one out is gone.
//
//   SetActive(true)   the wave at waveIndex becomes active (timer 0); with no waves at all the
//                     spawner finishes at once. SetActive(false) does nothing: waves go on after
//                     the mission's end.
//   step              while a wave is active: timer += step; once past its spawnDelay the wave
//                     comes (unitCount spawn steps), and no wave is active
//   wave wiped out    the kind decides (WaveOver): the next wave or the end
//
// A wave that brings no unit at all (unitCount 0, no delegate, a delegate with nothing to give)
// counts as wiped out the moment it comes, so a mission waiting for the spawner still ends.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "spawning/MissionUnitSpawner.h"
#include "spawning/MissionUnitSpawnerDelegate.h"

#include <optional>
#include <string>
#include <vector>

class WaveSpawner : public MissionUnitSpawner {
    SKY_COMPONENT(WaveSpawner, MissionUnitSpawner)

public:
    struct Wave {
        engine::Ref<MissionUnitSpawnerDelegate> spawnerDelegate; // what the wave is made of
        int unitCount = 0;
        float spawnDelay = 0; // seconds from becoming active to coming

        static void Reflect(engine::StructReflector<Wave>& r) {
            SKY_FIELD(spawnerDelegate);
            SKY_FIELD(unitCount);
            SKY_FIELD(spawnDelay);
        }
    };

    // (spawner, index of the wave wiped out)
    engine::Event<WaveSpawner&, int> onWaveFinished;
    std::vector<Wave> waves;

    int waveIndex() const { return waveIndex_; }
    bool hasActiveWave() const { return activeWave_.has_value(); }
    int unitsAlive() const override { return unitLimit; }
    int unitsSpawned() const { return unitCount; }

    // Why the wave's units would not each get a point of their own ("" when they do).
    static std::string OwnPoints(const Wave& wave);

    void SetActive(bool value) override;
    // Makes `wave` the one waiting to come, its delay counted from now.
    void SetActiveWave(const Wave& wave);

    void FixedUpdate() override;

protected:
    // The wave out has no unit left: raise onWaveFinished and pick the next wave or finish.
    virtual void WaveOver() = 0;
    // The wave at index i becomes active; false when there is none.
    bool ActivateWave(int i);
    void EndWaves();

    int unitLimit = 0; // alive
    int unitCount = 0; // spawned
    int waveIndex_ = 0;
    float timer = 0;

private:
    void SpawnWave(const Wave& wave);
    void OnUnitDestroyed(Target& unit);

    std::optional<Wave> activeWave_;
};

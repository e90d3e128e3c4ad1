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

#include "spawning/MissionUnitSpawner.h"
#include "spawning/MissionUnitSpawnerDelegate.h"

class UnitCountSpawner : public MissionUnitSpawner {
    SKY_COMPONENT(UnitCountSpawner, MissionUnitSpawner)

public:
    engine::Ref<MissionUnitSpawnerDelegate> spawnerDelegate;
    float spawnDelay = 1;
    int maxUnitLimit = 1; // most alive at once
    int maxUnitCount = 3; // most in total
    int prespawnCount = 0;
    bool deactivate = false; // true: idle until the mission starts it

    int unitsAlive() const { return unitLimit; }
    int unitsSpawned() const { return unitCount; }
    int unitsLost() const override { return unitCount - unitLimit; }
    // deactivate = !value; activating pre-spawns.
    void SetActive(bool value) override;

    void Start() override;
    void FixedUpdate() override;

private:
    // Pre-spawned units stand in a row along the spawner's forward, spawnDelay units apart
    // (the seconds reused as a distance), ignoring both limits.
    void Prespawn();
    Target* SpawnStep();
    void OnUnitDestroyed(Target& unit);

    int unitLimit = 0; // alive
    int unitCount = 0; // spawned
    float timer = 0;
};

// What the four spawners that send one unit at a time share (count, frame, time, time limit):
// the delegate that makes each unit, the counts of units alive and sent, pre-spawning on
// activation, and the loss of a unit. The kinds add their step rule and their end.
//
//   spawn step       delegate's unit (none: nothing counted, nothing raised); its onDestroyed
//                    heard; alive + 1; sent + 1; onUnitSpawned
//   unit destroyed   unheard; alive - 1; the kind's OnUnitLost; the exhaustion check
//   pre-spawn        prespawnCount spawn steps, the i-th moved forward x spawnDelay x i (the
//                    seconds reused as a distance), ignoring every limit
//   activation       before the first frame when not deactivate, and on SetActive(true):
//                    pre-spawn. With nothing to make (no delegate) the spawner finishes there
//                    instead, so a mission that waits for it can end.
#pragma once

#include "engine/core/Ref.h"
#include "spawning/MissionUnitSpawner.h"
#include "spawning/MissionUnitSpawnerDelegate.h"

class SingleUnitSpawner : public MissionUnitSpawner {
    SKY_COMPONENT(SingleUnitSpawner, MissionUnitSpawner)

public:
    engine::Ref<MissionUnitSpawnerDelegate> spawnerDelegate;
    float spawnDelay = 1; // seconds between spawns
    int maxUnitLimit = 3; // most alive at once (the kinds set their own default)
    int prespawnCount = 0;
    bool deactivate = false; // true: idle until the mission starts it

    int unitsAlive() const override { return unitLimit; }
    int unitsSpawned() const { return unitCount; }
    int unitsLost() const override { return unitCount - unitLimit; }
    // deactivate = !value; activating pre-spawns.
    void SetActive(bool value) override;
    // One spawn step outside the kind's own limits and timer (a warehouse delivery's reply).
    Target* SpawnStep();

    void Start() override;

protected:
    // After a loss has been counted.
    virtual void OnUnitLost(Target& unit) { (void)unit; }
    void Activate();

    int unitLimit = 0; // alive
    int unitCount = 0; // spawned
    float timer = 0;   // towards the next spawn

private:
    void Prespawn();
    void OnUnitDestroyed(Target& unit);
};

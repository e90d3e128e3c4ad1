// A spawner that works for the course of a mission: activated when the mission starts and
// deactivated when it finishes. The kinds decide when and how many units come; this base gives
// them the events, the link to the mission, and the end by exhaustion: a spawner stopped for
// good (a SpawnerDisabler's target destroyed) sends nothing more, so it finishes as soon as
// nothing it sent is alive.
#pragma once

#include "combat/MissionListener.h"
#include "spawning/UnitSpawner.h"

class MissionUnitSpawner : public UnitSpawner, public MissionListener {
    SKY_COMPONENT(MissionUnitSpawner, UnitSpawner)

public:
    // Raised once the spawner will send nothing more and all it sent is gone.
    engine::Event<MissionUnitSpawner&> onFinished;

    void MissionStarted() override { SetActive(true); }
    void MissionFinished() override { SetActive(false); }
    // Units of this spawner that have been destroyed; the counting kinds override it.
    virtual int unitsLost() const { return 0; }
    // Units it sent that are still alive.
    virtual int unitsAlive() const { return 0; }
    virtual void SetActive(bool value) { (void)value; }

    void Finish() {
        finished_ = true;
        onFinished.Raise(*this);
    }
    // Whether onFinished has been raised at least once.
    bool hasFinished() const { return finished_; }

    // Stops the spawner's work for good: it is disabled, and finishes now or when its last unit
    // alive is destroyed (the kinds call CheckExhausted after each loss).
    void Exhaust();
    bool exhausted() const { return exhausted_; }

protected:
    void CheckExhausted();

private:
    bool finished_ = false;
    bool exhausted_ = false;
};

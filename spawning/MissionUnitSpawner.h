// A spawner that works for the course of a mission: activated when the mission starts and
// deactivated when it finishes. The kinds decide when and how many units come; this base gives
// them the events and the link to the mission.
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
    virtual void SetActive(bool value) { (void)value; }

    void Finish() { onFinished.Raise(*this); }
};

// Opens a mission added after the player had passed its predecessor: when record
// missionIndex - 1 is completed and record missionIndex is not open (debug mode and alwaysOpen
// count as open), it is stored Open. Without the campaign data, or when either record is outside
// the campaign's list, it does nothing and stays pending.
#pragma once

#include "achievements/Patch.h"

class OpenMissionPatch : public Patch {
    SKY_COMPONENT(OpenMissionPatch, Patch)

public:
    int missionIndex = 20;

    OpenMissionPatch() { key = "OpenMission"; }

    void Apply() override;
    // Deletes the key, so the patch would run again.
    void ResetCache();
};

// Forces one mission's stored status, whatever it was (it may lower it, and its medals with
// it). Without the campaign data, or for a mission index outside the campaign's list, it does
// nothing and stays pending.
#pragma once

#include "achievements/Patch.h"
#include "missions/MissionData.h"

class MissionStatusPatch : public Patch {
    SKY_COMPONENT(MissionStatusPatch, Patch)

public:
    int missionIndex = 20;
    MissionData::Status status = MissionData::Status::Close;

    MissionStatusPatch() { key = "UpdateMissionStatus"; }

    void Apply() override;
};

// Win `missionCount` different missions with one plane type. The missions won with it are a
// 32-bit mask in the store under "<id>.mask": bit i (i taken modulo 32) for mission number i.
// Only bits 0..30 count, so a goal above 31 missions can never be met (see the data check).
#pragma once

#include "achievements/Achievement.h"

#include <string>

class AirplaneMissionAchievement : public Achievement {
    SKY_COMPONENT(AirplaneMissionAchievement, Achievement)

public:
    static constexpr const char* MASK_FORMAT = "{0}.mask";
    // The campaign's records: the goal can be no more.
    static constexpr int MAX_MISSION_COUNT = 29;

    int airplaneType = 0; // an index of the plane list
    int missionCount = 20;

    std::string maskKey() const;
    int mask() const;
    // Missions 0..missionCount - 1 whose bit is set.
    int completedMissionCount() const;

    void Reset() override;

protected:
    void OnFinished(Scenario& scenario) override;
};

// Have `missionCount` campaign missions completed (records above Open), counted after each
// mission scenario finishes.
#pragma once

#include "achievements/Achievement.h"

class MissionsAchievement : public Achievement {
    SKY_COMPONENT(MissionsAchievement, Achievement)

public:
    // The campaign's combat missions: the goal can be no more.
    static constexpr int MAX_MISSION_COUNT = 27;

    int missionCount = 20;

protected:
    void OnFinished(Scenario& scenario) override;
};

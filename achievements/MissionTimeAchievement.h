// Play one mission for at least `time` seconds of its clock, won or lost.
#pragma once

#include "achievements/Achievement.h"

class MissionTimeAchievement : public Achievement {
    SKY_COMPONENT(MissionTimeAchievement, Achievement)

public:
    float time = 0; // seconds

protected:
    void OnFinished(Scenario& scenario) override;
};

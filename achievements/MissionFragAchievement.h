// Win a mission with at most `maxFragCount` frag points (0: without destroying anything that
// pays). A lost mission never counts.
#pragma once

#include "achievements/Achievement.h"

class MissionFragAchievement : public Achievement {
    SKY_COMPONENT(MissionFragAchievement, Achievement)

public:
    int maxFragCount = 0;

    int fragCount = 0;

protected:
    void OnLoaded(Scenario& scenario) override;
    void OnFinished(Scenario& scenario) override;
    void OnFrag(FragsController::FragType type, int points) override;
};

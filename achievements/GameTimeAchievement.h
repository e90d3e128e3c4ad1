// Play for `time` seconds in all: every finished scenario, won or lost, adds its clock's
// seconds. The pop-up shows the description ("Fly for an hour in all.").
#pragma once

#include "achievements/Achievement.h"

class GameTimeAchievement : public Achievement {
    SKY_COMPONENT(GameTimeAchievement, Achievement)

public:
    static constexpr float HOUR_TO_SEC = 3600;
    static constexpr float MIN_TO_SEC = 60;

    float time = 0; // seconds

protected:
    bool WantsScenario(Scenario&) const override { return true; }
    void OnFinished(Scenario& scenario) override;
};

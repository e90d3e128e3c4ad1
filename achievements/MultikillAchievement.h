// Destroy `count` units of one frag type within one frame: the kills of one bomb's blast, say.
// The game time is the same for every frag of a frame, so a frag at a new time starts the count
// again at 1 (the first frag of a frame never completes it by itself).
#pragma once

#include "achievements/Achievement.h"

class MultikillAchievement : public Achievement {
    SKY_COMPONENT(MultikillAchievement, Achievement)

public:
    FragsController::FragType fragType = FragsController::FragType::Airplane;
    int count = 1;

    float time = -1; // game time of the frags counted in killCount; none yet
    int killCount = 0;

protected:
    bool WantsScenario(Scenario&) const override { return true; }
    void OnLoaded(Scenario& scenario) override;
    void OnFrag(FragsController::FragType type, int points) override;
};

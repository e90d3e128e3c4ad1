// What the achievements controller tells the social service: every change of an achievement's
// progress or a leaderboard's score, and the requests to show the service's own screens.
#pragma once

#include "engine/core/Behaviour.h"

class Achievement;
class Leaderboard;

class AchievementsControllerListener : public engine::Behaviour {
    SKY_COMPONENT(AchievementsControllerListener, engine::Behaviour)

public:
    virtual void ShowAchievements() = 0;
    virtual void ShowHighscores() = 0;
    virtual void AchievementUpdated(Achievement& achievement) = 0;
    virtual void LeaderboartUpdated(Leaderboard& leaderboard) = 0;
    virtual void ResetAchievements() = 0;
};

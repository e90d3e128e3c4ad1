// End a mission, won or lost, with exactly `health` hit points left on the player's plane. A
// plane that was destroyed is gone by the end and never counts.
#pragma once

#include "achievements/Achievement.h"

class Target;

class AirplaneHealthAchievement : public Achievement {
    SKY_COMPONENT(AirplaneHealthAchievement, Achievement)

public:
    int health = 1;

    // Whole hit points left: maximum × the share left, toward zero. The share is a float, so
    // 46 × (1 − 45/46) comes out a hair under 1: a thousandth of a point is forgiven first.
    static int HitPointsLeft(const Target& plane);

protected:
    void OnFinished(Scenario& scenario) override;
};

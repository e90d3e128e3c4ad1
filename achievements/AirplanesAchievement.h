// Earn enough medals for every plane: the share of the plane list that the player's medal
// count affords, counted after each mission scenario finishes.
#pragma once

#include "achievements/Achievement.h"

class AirplanesAchievement : public Achievement {
    SKY_COMPONENT(AirplanesAchievement, Achievement)

public:
    int airplaneCount = 5; // kept for the data; the rule counts the plane list itself

protected:
    void OnFinished(Scenario& scenario) override;
};

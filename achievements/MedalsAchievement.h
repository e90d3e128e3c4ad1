// Own `medalCount` medals, campaign and achievements together: follows every new count of the
// player's medals. Its own medal raises the count again, which may complete the next one.
#pragma once

#include "achievements/Achievement.h"

class MedalsAchievement : public Achievement {
    SKY_COMPONENT(MedalsAchievement, Achievement)

public:
    // Every medal the campaign and the achievements can give: the goal can be no more.
    static constexpr int MAX_MEDAL_COUNT = 101;

    int medalCount = 10;

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsScenario(Scenario&) const override { return false; }

private:
    void OnMedalCountUpdated(int count);
};

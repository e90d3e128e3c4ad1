// Destroy `count` units of one frag type, over any number of missions. Counts whole frags: the
// stored share is frags / count, and the goal is met at frags >= count (a sum of 1/count steps
// in single precision falls short of 1 for many counts). A mission's frags are stored when its
// scenario finishes, won or lost; the frag that meets the goal completes it at once.
#pragma once

#include "achievements/Achievement.h"

class FragAchievement : public Achievement {
    SKY_COMPONENT(FragAchievement, Achievement)

public:
    FragsController::FragType fragType = FragsController::FragType::Airplane;
    int count = 1;

    float localProgress = 0; // frags / count, this mission's included
    int frags() const { return frags_; }

protected:
    bool WantsScenario(Scenario&) const override { return true; }
    void OnLoaded(Scenario& scenario) override;
    void OnFinished(Scenario& scenario) override;
    void OnFrag(FragsController::FragType type, int points) override;

private:
    int goal() const { return count > 0 ? count : 1; }

    int frags_ = 0;
};

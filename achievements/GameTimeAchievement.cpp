/*
 * Adds each finished scenario's clock to the progress as a share of the goal.
 */
#include "achievements/GameTimeAchievement.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(GameTimeAchievement) {
    SKY_FIELD(time);
    r.Validator([](const GameTimeAchievement& a, std::vector<std::string>& problems) {
        if (!(a.time > 0)) problems.push_back("time: must be above 0 seconds");
    });
}

void GameTimeAchievement::OnFinished(Scenario& scenario) {
    // Towards a goal of 3600, a 900 second scenario adds 0.25; a goal of 0 gives a full share
    // instead of a division by zero.
    const float share = time > 0 ? MissionTime(scenario) / time : 1;
    UpdateProgress(progress() + share);
    if (completed()) Complete(Order::RecountFirst, description);
}

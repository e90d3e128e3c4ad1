/*
 * Sums frag points from load to finish and completes on a won mission whose sum is within the
 * limit.
 */
#include "achievements/MissionFragAchievement.h"

#include "engine/core/FieldCodecs.h"
#include "missions/MissionScenario.h"

SKY_REFLECT(MissionFragAchievement) {
    SKY_FIELD(maxFragCount);
    r.Validator([](const MissionFragAchievement& a, std::vector<std::string>& problems) {
        if (a.maxFragCount < 0) problems.push_back("maxFragCount: must not be negative");
    });
}

void MissionFragAchievement::OnLoaded(Scenario&) {
    // Points from an earlier scenario must not count towards this one.
    fragCount = 0;
    FollowFrags();
}

void MissionFragAchievement::OnFrag(FragsController::FragType, int points) {
    fragCount += points;
}

void MissionFragAchievement::OnFinished(Scenario& scenario) {
    const MissionScenario* mission = AsMission(scenario);
    // The limit is inclusive: with maxFragCount 50, a sum of 50 passes and 51 does not.
    if (mission && mission->missionCompleted() && fragCount <= maxFragCount)
        Complete(Order::PopUpFirst);
}

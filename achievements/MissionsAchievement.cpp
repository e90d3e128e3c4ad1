/*
 * Takes the share from the campaign's current count at each finish instead of adding up finishes,
 * so replaying a completed mission gains nothing.
 */
#include "achievements/MissionsAchievement.h"

#include "engine/core/FieldCodecs.h"
#include "missions/CampaignData.h"

SKY_REFLECT(MissionsAchievement) {
    SKY_FIELD(missionCount);
    r.Validator([](const MissionsAchievement& a, std::vector<std::string>& problems) {
        if (a.missionCount < 1 || a.missionCount > MissionsAchievement::MAX_MISSION_COUNT)
            problems.push_back("missionCount: " + std::to_string(a.missionCount) +
                               " is outside 1.." +
                               std::to_string(MissionsAchievement::MAX_MISSION_COUNT) +
                               ", the campaign's combat missions");
    });
}

void MissionsAchievement::OnFinished(Scenario&) {
    const CampaignData* campaign = CampaignData::Find();
    // A goal of 0 would make the division below meaningless.
    if (!campaign || missionCount < 1) return;
    const float share =
        static_cast<float>(campaign->completedMissionCount()) / static_cast<float>(missionCount);
    // With 5 of 20 missions completed the share is 0.25; a share that is not higher is not
    // written.
    if (progress() < share) UpdateProgress(share);
    if (completed()) Complete(Order::PopUpFirst);
}

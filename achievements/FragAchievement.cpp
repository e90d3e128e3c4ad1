#include "achievements/FragAchievement.h"

#include "engine/core/FieldCodecs.h"

#include <cmath>

SKY_REFLECT(FragAchievement) {
    SKY_FIELD(fragType);
    SKY_FIELD(count);
    r.Validator([](const FragAchievement& a, std::vector<std::string>& problems) {
        if (a.count < 1) problems.push_back("count: must be at least 1");
    });
}

void FragAchievement::OnLoaded(Scenario&) {
    // The stored share back to whole frags (a float share of n / count rounds back to n).
    frags_ = static_cast<int>(std::lround(progress() * static_cast<float>(goal())));
    localProgress = static_cast<float>(frags_) / static_cast<float>(goal());
    FollowFrags();
}

void FragAchievement::OnFrag(FragsController::FragType type, int) {
    if (type != fragType || completed()) return;
    ++frags_;
    localProgress = static_cast<float>(frags_) / static_cast<float>(goal());
    if (frags_ < goal()) return;
    ForgetFrags();
    Complete(Order::RecountFirst);
}

void FragAchievement::OnFinished(Scenario&) {
    if (!fragsController.id()) return; // no frags controller in that mission: nothing counted
    if (!completed() && localProgress > progress()) UpdateProgress(localProgress);
}

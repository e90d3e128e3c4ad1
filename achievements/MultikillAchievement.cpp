/*
 * Counts frags of one type that carry the same game time and completes when the count reaches the
 * goal.
 */
#include "achievements/MultikillAchievement.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(MultikillAchievement) {
    SKY_FIELD(fragType);
    SKY_FIELD(count);
    r.Validator([](const MultikillAchievement& a, std::vector<std::string>& problems) {
        if (a.count < 2)
            problems.push_back("count: must be at least 2 (one frag a frame is no multikill)");
    });
}

void MultikillAchievement::OnLoaded(Scenario&) {
    killCount = 0;
    time = -1;
    FollowFrags();
}

void MultikillAchievement::OnFrag(FragsController::FragType type, int) {
    if (type != fragType || completed()) return;
    const float now = engine::Time::time();
    // With count 3, frags at 12.5, 12.5 and 12.5 count 1, 2, 3 and complete; one at 12.6 starts
    // again at 1.
    if (now != time) {
        killCount = 1;
        time = now;
        return;
    }
    if (++killCount < count) return;
    ForgetFrags();
    Complete(Order::PopUpFirst);
}

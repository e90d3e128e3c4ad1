/*
 * Judges each finished scenario by its own clock; nothing is summed across scenarios.
 */
#include "achievements/MissionTimeAchievement.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(MissionTimeAchievement) {
    SKY_FIELD(time);
    r.Validator([](const MissionTimeAchievement& a, std::vector<std::string>& problems) {
        // Written as a negated comparison so that NaN is reported too.
        if (!(a.time > 0)) problems.push_back("time: must be above 0 seconds");
    });
}

void MissionTimeAchievement::OnFinished(Scenario& scenario) {
    if (MissionTime(scenario) >= time) Complete(Order::PopUpFirst);
}

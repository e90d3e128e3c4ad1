/*
 * Records each mission won with the chosen plane as a bit in a stored mask, and derives the
 * progress from the number of bits that count. OnFinished sets the bit, completedMissionCount
 * reads the mask back, and UpdateProgress stores the share. The mask and the progress are separate
 * keys, so Reset has to clear both.
 */
#include "achievements/AirplaneMissionAchievement.h"

#include "engine/core/FieldCodecs.h"
#include "engine/store/KeyValueStore.h"
#include "missions/MissionLoader.h"
#include "missions/MissionScenario.h"
#include "player/AirplaneData.h"
#include "player/Player.h"

SKY_REFLECT(AirplaneMissionAchievement) {
    SKY_FIELD(airplaneType);
    SKY_FIELD(missionCount);
    r.Validator([](const AirplaneMissionAchievement& a, std::vector<std::string>& problems) {
        if (a.missionCount < 1 || a.missionCount > AirplaneMissionAchievement::MAX_MISSION_COUNT)
            problems.push_back("missionCount: " + std::to_string(a.missionCount) +
                               " is outside 1.." +
                               std::to_string(AirplaneMissionAchievement::MAX_MISSION_COUNT) +
                               ", the campaign's missions");
        const AirplaneData* planes = AirplaneData::Find();
        // The upper bound is checked only when a plane list is found; a negative index is refused
        // either way.
        if (a.airplaneType < 0 || (planes && a.airplaneType >= planes->count()))
            problems.push_back(
                "airplaneType: " + std::to_string(a.airplaneType) +
                " is no plane of the plane list" +
                (planes ? " (0.." + std::to_string(planes->count() - 1) + ")" : std::string()));
    });
}

namespace {
// Bit 31 would make the mask negative: it never counts, as a positive-mask test would have it.
bool Counts(int mask, int mission) {
    const int bit = mission % 32;
    return bit < 31 && (mask & (1 << bit)) != 0;
}
} // namespace

std::string AirplaneMissionAchievement::maskKey() const {
    std::string key = MASK_FORMAT;
    // The three characters of {0} give way to the id, so MASK_FORMAT must contain them: replace
    // throws when find comes back with npos.
    key.replace(key.find("{0}"), 3, id);
    return key;
}

int AirplaneMissionAchievement::mask() const {
    return engine::Store().GetInt(maskKey(), 0);
}

int AirplaneMissionAchievement::completedMissionCount() const {
    const int m = mask();
    int n = 0;
    for (int i = 0; i < missionCount; ++i)
        if (Counts(m, i)) ++n;
    return n;
}

void AirplaneMissionAchievement::Reset() {
    engine::KeyValueStore& store = engine::Store();
    // Bits left behind would make OnFinished return early for missions already won, and they would
    // count again at the next new win.
    if (store.HasKey(maskKey())) store.DeleteKey(maskKey());
    Achievement::Reset();
}

void AirplaneMissionAchievement::OnFinished(Scenario& scenario) {
    const MissionScenario* mission = AsMission(scenario);
    const int index = MissionLoader::mission();
    if (!mission || !mission->missionCompleted() || Player::planeType() != airplaneType ||
        index < 0 || missionCount < 1)
        return;
    // Mission 3 gives the mask 8; mission 35 would share that bit.
    const int bit = 1 << (index % 32);
    const int m = mask();
    // Winning the same mission again changes nothing and raises no event.
    if (m & bit) return;
    // The mask is stored first because completedMissionCount reads it from the store. With a goal
    // of 20, a fifth counted win gives 5 / 20 = 0.25.
    engine::Store().SetInt(maskKey(), m | bit);
    UpdateProgress(static_cast<float>(completedMissionCount()) / static_cast<float>(missionCount));
    if (completed()) Complete(Order::RecountFirst);
}

/*
 * Finds the campaign's ordered mission records, totals the player's progress over them and checks
 * them against the mission and map resources. A record's position in missionData is its mission
 * number: record() relies on this and CheckRecords enforces it. Mission and medal counts go
 * through ForEachShownMission, while completed missions, the highscore and the reset walk the raw
 * list. The checker takes the records in order and hands each to CheckResources, which loads the
 * mission first and its map after. Static initialisation registers the two medal totals with
 * Player.
 */
#include "missions/CampaignData.h"

#include "combat/BigCannon.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "missions/MissionLoader.h"
#include "missions/MissionScenario.h"
#include "missions/TutorialMissionResult.h"
#include "player/Player.h"

#include <set>

namespace {
// Off until the campaign's 29 missions and 15 maps are shipped: until then the checker looks
// only at the mission resources that exist. Switch it on with the content.
constexpr bool MISSION_RESOURCES_REQUIRED = false;
} // namespace

SKY_REFLECT(CampaignData) {
    SKY_FIELD(missionData);
    r.Validator([](const CampaignData& c, std::vector<std::string>& problems) {
        CampaignData::CheckRecords(c, MISSION_RESOURCES_REQUIRED, problems);
    });
}

// A tagged object in the running scene wins over the resource. Without a runtime, without such an
// object, or when it lacks the component, the resource is loaded instead, so this also works
// outside a game.
CampaignData* CampaignData::Find() {
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull())
        if (engine::GameObject* o = rt->FindWithTag(TAG))
            if (auto* c = o->GetComponent<CampaignData>()) return c;
    return engine::Resources::Load<CampaignData>(RESOURCE);
}

// Null for a number outside the list and also for an entry that refers to nothing, so callers must
// test the result. With 30 records, 0 to 29 are in range and 30 gives null.
MissionData* CampaignData::record(int mission) const {
    if (mission < 0 || mission >= static_cast<int>(missionData.size())) return nullptr;
    return missionData[static_cast<size_t>(mission)].get();
}

std::vector<MissionData*> CampaignData::shownMissions() const {
    std::vector<MissionData*> shown;
    ForEachShownMission([&](MissionData& m) { shown.push_back(&m); });
    return shown;
}

int CampaignData::missionCount() const {
    int n = 0;
    ForEachShownMission([&](MissionData&) { ++n; });
    return n;
}

// Walks the raw list rather than the shown missions, so its upper bound is the number of records,
// not missionCount().
int CampaignData::completedMissionCount() const {
    int n = 0;
    for (const auto& ref : missionData)
        if (const MissionData* m = ref.get(); m && m->completed()) ++n;
    return n;
}

int CampaignData::highscore() const {
    int sum = 0;
    for (const auto& ref : missionData)
        if (const MissionData* m = ref.get()) sum += m->highscore();
    return sum;
}

int CampaignData::GetMedalCount() const {
    int sum = 0;
    ForEachShownMission([&](const MissionData& m) { sum += m.medalCount(); });
    return sum;
}

int CampaignData::GetMaxMedalCount() const {
    int sum = 0;
    // Each shown record that earns medals adds what the best status gives. At three medals for it,
    // four such records and a tutorial make 12.
    ForEachShownMission([&](const MissionData& m) {
        if (m.earnsMedals)
            sum += MissionData::GetMedalCountFromStatus(MissionData::Status::Awesome);
    });
    return sum;
}

void CampaignData::ResetData() {
    for (auto& ref : missionData)
        if (MissionData* m = ref.get()) m->Reset();
}

namespace {
std::string At(size_t i) {
    return "missionData/" + std::to_string(i);
}

// Stops at the first missing link, since the mission must load before its result and map can be
// judged. `last` exempts the final record from the medal flag test only; its map is still checked.
void CheckResources(size_t i, const MissionData& record, bool last, bool required,
                    std::vector<std::string>& problems) {
    const std::string path =
        MissionLoader::Path(MissionLoader::MISSION_PATH_FORMAT, static_cast<int>(i));
    // Looking for the file before loading it tells an absent mission, reported only when required,
    // from one that exists but has the wrong root, which is reported either way.
    if (engine::Resources::Locate(path, {".json"}).empty()) {
        if (required) problems.push_back(At(i) + ": no mission resource " + path);
        return;
    }
    const MissionScenario* scenario = engine::Resources::Load<MissionScenario>(path);
    if (!scenario) {
        problems.push_back(At(i) + ": " + path + " holds no MissionScenario on its root");
        return;
    }
    // The campaign's maximum counts a record's medals by its flag; the flag must say what the
    // mission's result can give (the last record, the credits, is never counted).
    const bool tutorial = dynamic_cast<const TutorialMissionResult*>(scenario->missionResult.get());
    // The two branches are the two ways flag and result can disagree. A null missionResult leaves
    // `tutorial` false, so that mission is held to the rule for scored ones.
    if (!last && tutorial && record.earnsMedals)
        problems.push_back(At(i) + ": " + path +
                           " is scored by a TutorialMissionResult, which earns no medal; set "
                           "earnsMedals false, or the medal maximum counts three nobody can win");
    else if (!last && !tutorial && !record.earnsMedals)
        problems.push_back(At(i) + ": earnsMedals is false, but " + path +
                           " is a scored mission; its medals would be missing from the maximum");
    const std::string map =
        MissionLoader::Path(MissionLoader::MAP_PATH_FORMAT, static_cast<int>(scenario->map));
    // May be null; the cannon search sits in the else branch, so only a root that IsMap accepted
    // is searched.
    const engine::GameObject* mapRoot = engine::Resources::Load(map);
    if (!MissionLoader::IsMap(mapRoot))
        problems.push_back(At(i) + ": the map of " + path + ", " + map +
                           ", is missing or holds no Landscape");
    else if (mapRoot->GetComponentInChildren<BigCannon>(true))
        problems.push_back(At(i) + ": the map " + map +
                           " holds a BigCannon; a cannon belongs under its mission's scenario, "
                           "which starts it");
}
} // namespace

// Adds a message for each broken rule and carries on, so one run lists them all. An empty entry
// gets a single message and skips the tests that would read it.
void CampaignData::CheckRecords(const CampaignData& c, bool requireResources,
                                std::vector<std::string>& problems) {
    const auto& records = c.missionData;
    if (records.empty()) problems.push_back("missionData: the campaign has no records");
    std::set<std::string> names;
    bool anyOpen = false;
    for (size_t i = 0; i < records.size(); ++i) {
        const MissionData* m = records[i].get();
        if (!m) {
            problems.push_back(At(i) + ": names no MissionData");
            continue;
        }
        // Swapping records 4 and 5 gives two messages here, as each then carries the other's
        // number.
        if (static_cast<size_t>(m->mission) != i)
            problems.push_back(At(i) + ": its mission is " +
                               std::to_string(static_cast<int>(m->mission)) +
                               "; record i must be mission i (the loader and the statistics use "
                               "the number as the index)");
        // insert reports false for a name already in the set, so the later record is named, not
        // the first.
        if (!names.insert(m->name()).second)
            problems.push_back(At(i) + ": the name \"" + m->name() +
                               "\" is taken by an earlier record; records share keys by name");
        const bool last = i + 1 == records.size();
        // With three records, 0 must point to 1, 1 to 2, and 2 to nothing. `last` is tested before
        // records[i + 1] is read, which keeps the index in range.
        const MissionData* next = m->nextMission.get();
        if (next != (last ? nullptr : records[i + 1].get()))
            problems.push_back(At(i) + (last ? ": the last record has no nextMission"
                                             : ": nextMission must be the next record"));
        if (m->hidden)
            problems.push_back(At(i) + ": hidden; a hidden record cannot be played or counted");
        anyOpen = anyOpen || m->alwaysOpen;
        CheckResources(i, *m, last, requireResources, problems);
    }
    // An empty campaign already has its own message, so it gets no second one here.
    if (!records.empty() && !anyOpen)
        problems.push_back("missionData: no record is alwaysOpen, so no mission can be played");
}

namespace {
// The campaign's terms of the player's medal count and of the medals there are to win.
const bool registeredMedals = (Player::AddMedalSource([] {
                                   // Looked up inside the callback because registration happens
                                   // during static initialisation; each call then counts the
                                   // campaign found at that moment, or 0 without one.
                                   const CampaignData* c = CampaignData::Find();
                                   return c ? c->GetMedalCount() : 0;
                               }),
                               Player::AddMaxMedalSource([] {
                                   const CampaignData* c = CampaignData::Find();
                                   return c ? c->GetMaxMedalCount() : 0;
                               }),
                               true);
} // namespace

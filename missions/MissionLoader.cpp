/*
 * Turns the stored mission number into a running mission in two steps: the number picks a scenario
 * resource, and the map number inside that scenario picks the map. Start calls Load, which checks
 * both resources before it copies either into the scene. A failed check leaves through GiveUp, so
 * Load has a single way out to the campaign screen. Afterwards the loader waits for the scenario's
 * onFinished and writes the run report a second time.
 */
#include "missions/MissionLoader.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/RunReport.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "missions/CampaignData.h"
#include "missions/MissionScenario.h"
#include "player/Player.h"
#include "world/Landscape.h"

#include <cstdio>

SKY_REFLECT(MissionLoader) {
    SKY_FIELD(missionPathFormat);
    SKY_FIELD(mapPathFormat);
    r.Validator([](const MissionLoader& l, std::vector<std::string>& problems) {
        for (auto [field, format] : {std::pair{"missionPathFormat", &l.missionPathFormat},
                                     std::pair{"mapPathFormat", &l.mapPathFormat}})
            if (format->find("{0}") == std::string::npos)
                problems.push_back(std::string(field) +
                                   ": needs \"{0}\" for the number, or every mission loads the "
                                   "same resource");
    });
}

// A store without the key gives 0, which is Campaign::Mission1, so a new player starts at the
// first mission.
int MissionLoader::mission() {
    engine::KeyValueStore& store = engine::Store();
    return store.HasKey(MISSION) ? store.GetInt(MISSION) : 0;
}

void MissionLoader::setMission(int value) {
    engine::Store().SetInt(MISSION, value);
}

MissionLoader* MissionLoader::Find() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    engine::GameObject* o = rt ? rt->FindWithTag(TAG) : nullptr;
    return o ? o->GetComponent<MissionLoader>() : nullptr;
}

// Replaces the first placeholder only; the 3 is the length of "{0}". "Maps/Map{0}" with 12 gives
// "Maps/Map12", and a format without the placeholder comes back unchanged.
std::string MissionLoader::Path(const std::string& format, int number) {
    std::string path = format;
    const size_t at = path.find("{0}");
    if (at != std::string::npos) path.replace(at, 3, std::to_string(number));
    return path;
}

bool MissionLoader::IsMap(const engine::GameObject* root) {
    return root && root->GetComponentInChildren<Landscape>(true);
}

MissionScenario* MissionLoader::scenario() const {
    return scenario_.get();
}

engine::GameObject* MissionLoader::map() const {
    return map_.get();
}

// Always returns false, so Load can report, leave the scene and return in one statement.
bool MissionLoader::GiveUp(const std::string& why) {
    std::fprintf(stderr, "mission loader: %s; back to the campaign screen\n", why.c_str());
    Game::LoadCampaignScreen();
    return false;
}

void MissionLoader::Report() {
    const int n = mission();
    engine::RunReport::Set("mission", n);
    const CampaignData* campaign = CampaignData::Find();
    // Without a record, status and bestScore are not set, while mission and medals still are.
    if (const MissionData* record = campaign ? campaign->record(n) : nullptr) {
        engine::RunReport::Set("status", static_cast<int>(record->status()));
        engine::RunReport::Set("bestScore", record->highscore());
    }
    engine::RunReport::Set("medals", Player::medalCount());
}

void MissionLoader::OnScenarioFinished(Scenario&) {
    Report(); // after the statistics screen has stored the result
}

bool MissionLoader::Load() {
    // Written before the checks, so a load that fails still leaves its mission number in the
    // report.
    Report();
    const int n = mission();
    const CampaignData* campaign = CampaignData::Find();
    if (!campaign || !campaign->record(n))
        return GiveUp("the stored mission number " + std::to_string(n) +
                      " has no record in the campaign");
    const std::string missionPath = Path(missionPathFormat, n);
    const MissionScenario* scenario = engine::Resources::Load<MissionScenario>(missionPath);
    // The second, untyped load only chooses the message: it tells a resource of the wrong kind
    // from a missing one.
    if (!scenario)
        return GiveUp(engine::Resources::Load(missionPath)
                          ? missionPath + " holds no MissionScenario on its root"
                          : "no mission resource " + missionPath);
    // The enum counts from 0, so a scenario with Map3 loads "Maps/Map2".
    const std::string mapPath = Path(mapPathFormat, static_cast<int>(scenario->map));
    const engine::GameObject* map = engine::Resources::Load(mapPath);
    if (!IsMap(map))
        return GiveUp(map ? mapPath + " holds no Landscape, so it is no map"
                          : "no map resource " + mapPath + " for " + missionPath);

    engine::Runtime& rt = engine::Runtime::Current();
    // Nothing is instantiated until both templates have passed, so a failed load leaves no
    // half-built scene. The map comes first, so the ground is already there when the scenario is
    // created.
    map_ = rt.Instantiate(*map, position(), rotation());
    MissionScenario* copy = rt.Instantiate(*scenario, position(), rotation());
    scenario_ = copy;
    if (copy) copy->onFinished.Subscribe(this, &MissionLoader::OnScenarioFinished);
    return true;
}

void MissionLoader::Start() {
    Load();
}

// The data checker's rules for missions, each on a small broken file: the error names the file
// and the JSON pointer of the component at fault, and says what is wrong. The game's own data
// is the content root behind the fixtures, so they may use its templates.
#include "engine/core/BuildPaths.h"
#include "engine/data/DataChecker.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Rule {
    const char* name;
    const char* json;    // one template
    const char* pointer; // where the error is reported
    const char* says;    // a piece of its message
};

// A mission's scenario object around `children` (a JSON list's content).
std::string Scenario(const std::string& components, const std::string& children = "") {
    return R"({"name": "M", "tag": "Scenario", "components": [)" + components +
           R"(], "children": [)" + children + "]}";
}

const std::string TIME = R"({"type": "UnitTimeSpawner", "maxUnitLimit": 0,
    "spawnerDelegate": "..:UnitSpawnerDelegate"})";

const Rule RULES[] = {
    {"Thresholds", R"({"name": "R", "components": [
        {"type": "ScoreMissionResult", "pointsToStatus": [200, 100]}]})",
     "/components/0", "pointsToStatus/1: must be above the one before"},
    {"TooManyThresholds", R"({"name": "R", "components": [
        {"type": "ScoreMissionResult", "pointsToStatus": [10, 20, 30]}]})",
     "/components/0", "at most two thresholds"},
    {"SurviveNothing", R"({"name": "O", "components": [{"type": "SurvivalMission"}]})",
     "/components/0", "spawners: needs at least one spawner"},
    {"SurviveAWindow", R"({"name": "O", "components": [
        {"type": "SurvivalMission", "spawners": ["./W"]}],
        "children": [{"name": "W", "components": [{"type": "UnitTimeLimitSpawner"}]}]})",
     "/components/0", "spawners/0: a UnitTimeLimitSpawner"},
    {"DestroyNothing", R"({"name": "O", "components": [{"type": "DestroyMission"}]})",
     "/components/0", "targets: needs at least one target"},
    {"NoWaves", R"({"name": "S", "components": [{"type": "UnitWaveSpawner"}]})", "/components/0",
     "waves: needs at least one wave"},
    {"ShortTimedWaves", R"({"name": "S", "components": [
        {"type": "UnitSpawnerDelegate"},
        {"type": "UnitFrameWaveSpawner", "time": 100,
         "waves": [{"spawnerDelegate": ".:UnitSpawnerDelegate", "unitCount": 2, "spawnDelay": 50}]}]})",
     "/components/1", "time: 100 s is less than its waves' delays + 60 s (110 s)"},
    {"NoBoxes", R"({"name": "W", "components": [{"type": "Warehouse", "boxCount": 0}]})",
     "/components/0", "boxCount: needs at least one box"},
    {"ControlLesson", R"({"name": "T", "components": [
        {"type": "TutorialControlStage"}, {"type": "TutorialMission", "stages": [".:TutorialControlStage"]}]})",
     "/components/1", "stages/0: a TutorialControlStage"},
    {"FlagOfPlanes", R"({"name": "F", "tag": "Friend", "layer": 10, "components": [
        {"type": "SphereCollider"}, {"type": "Flag", "radius": 2, "unitMask": 15,
         "armor": {"type": "Structure", "health": 1}}]})",
     "/components/1", "unitMask: includes aircraft"},
    {"FlagOfNoSide", R"({"name": "F", "layer": 10, "components": [
        {"type": "SphereCollider"}, {"type": "Flag", "radius": 2,
         "armor": {"type": "Structure", "health": 1}}]})",
     "/components/1", "needs a side tag"},
    {"TriggerOnTimedWaves", R"({"name": "T", "components": [
        {"type": "UnitFrameWaveSpawner"}, {"type": "BonusSpawnTrigger", "waveSpawner": ".:UnitWaveSpawner"}]})",
     "/components/1", "waveSpawner"},
    {"DemoEveryStep", R"({"name": "D", "components": [
        {"type": "DemoAirplaneSpawner", "delay": {"min": 0, "max": 2}}]})",
     "/components/0", "delay: min must be above 0"},
    {"UnfedSpawner", nullptr, "/components/0", "has maxUnitLimit 0 and no WarehouseTrigger"},
    {"LiveCannon", nullptr, "/components/0", "must start with deactivate true"},
    {"CampaignOutOfOrder", R"({"name": "C", "tag": "CampaignData", "components": [
        {"type": "CampaignData", "missionData": ["./A", "./B"]}], "children": [
        {"name": "A", "components": [{"type": "MissionData", "mission": 1, "alwaysOpen": true,
                                       "nextMission": "../B"}]},
        {"name": "B", "components": [{"type": "MissionData", "mission": 1}]}]})",
     "/components/0", "missionData/0: its mission is 1"},
};

std::string Json(const Rule& r) {
    const std::string name = r.name;
    if (name == "UnfedSpawner")
        return Scenario(R"({"type": "MissionScenario"})",
                        R"({"name": "Raiders", "components": [{"type": "UnitSpawnerDelegate"},)" +
                            TIME + "]}");
    if (name == "LiveCannon")
        return Scenario(R"({"type": "MissionScenario"})",
                        R"({"name": "Gun", "layer": 10, "components": [{"type": "BigCannon",
                            "deactivate": false, "armor": {"type": "Structure", "health": 20}}]})");
    return r.json;
}

TEST(MissionDataRules, EachBrokenFileIsReportedWithItsFileAndPointer) {
    skyreel_test::TempFolder root;
    root.Write("build.json", R"({"scenes": []})");
    for (const Rule& r : RULES)
        root.Write(std::string("resources/Rules/") + r.name + ".json", Json(r));
    const auto errors = engine::DataChecker::Check(root.path, {SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
    for (const Rule& r : RULES) {
        SCOPED_TRACE(r.name);
        const std::string file = std::string("resources/Rules/") + r.name + ".json";
        bool found = false;
        for (const auto& e : errors)
            found = found || (e.file == file && e.pointer == r.pointer &&
                              e.message.find(r.says) != std::string::npos);
        std::string all;
        for (const auto& e : errors)
            if (e.file == file) all += "\n  " + e.Format();
        EXPECT_TRUE(found) << "expected at " << r.pointer << ": " << r.says << "; got:" << all;
    }
}

TEST(MissionDataRules, AFedSpawnerAndAWaitingCannonAreSound) {
    skyreel_test::TempFolder root;
    root.Write("build.json", R"({"scenes": []})");
    root.Write("resources/Sound.json",
               Scenario(R"({"type": "MissionScenario"})",
                        R"({"name": "Raiders", "components": [{"type": "UnitSpawnerDelegate"},)" +
                            TIME + R"(]},
                        {"name": "Trigger", "components": [{"type": "WarehouseTrigger",
                            "unitTimeSpawner": "../Raiders"}]},
                        {"name": "Gun", "components": [{"type": "BigCannon", "deactivate": true}]})"));
    for (const auto& e : engine::DataChecker::Check(root.path, {SKYREEL_DATA_DIR, SKYREEL_GEN_DIR}))
        EXPECT_TRUE(e.message.find("maxUnitLimit 0") == std::string::npos &&
                    e.message.find("deactivate true") == std::string::npos)
            << e.Format();
}

} // namespace

// The data checker's rules for missions, each on a small broken file: the error names the file
// and the JSON pointer of the component at fault, and says what is wrong. The game's own data
// is the content root behind the fixtures, so they may use its templates.
#include "engine/core/BuildPaths.h"
#include "engine/data/DataChecker.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A file broken in one way and the error it must bring. The name is at once the file's name, the
// trace in a failure and the key that Json looks up, so it must be unique and fit for a file name.
struct Rule {
    const char* name;
    // Null where Json builds the text from a larger mission instead.
    const char* json;    // one template
    // Counted from the file's root object: /children/1/components/0 is the first component of the
    // second child.
    const char* pointer; // where the error is reported
    // Looked for as a substring, so a row pins the words that matter and not the whole message.
    const char* says;    // a piece of its message
};

// A mission's scenario object around `children` (a JSON list's content).
std::string Scenario(const std::string& components, const std::string& children = "") {
    // Both arguments are the insides of JSON lists, given without brackets but with commas between
    // their items. The components land on the root object, so the first one passed is
    // /components/0.
    return R"({"name": "M", "tag": "Scenario", "components": [)" + components +
           R"(], "children": [)" + children + "]}";
}

// The limit of 0 is a fault only when nothing feeds the spawner. The same text serves the broken
// UnfedSpawner row and, with a WarehouseTrigger beside it, the sound mission further down.
const std::string TIME = R"({"type": "UnitTimeSpawner", "maxUnitLimit": 0,
    "spawnerDelegate": "..:UnitSpawnerDelegate"})";

// Several rows sit just past a limit. ShortTimedWaves: a delay of 50 plus 60 is 110 s, and 100 is
// given. BandIntoTheHills: ground at -4 plus a turn radius of 3 is -1, and the band starts at
// -1.5. FieldPastTheCamera: a border 100 wide reaches 50 each way, less 3 is 47, and the area has
// 48. FieldOverTheCamera: half of 15 is 7.5, and the area has 8. Both camera rows expect the error
// on the border, not on the field.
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
    {"CameraInThePlayPlane", R"({"name": "S", "components": [
        {"type": "PlayerStartPosition", "point": [0, 0, -50]}]})",
     "/components/0", "point: x is 0"},
    {"HomeFieldOfNoSide", R"({"name": "H", "components": [
        {"type": "PlayerSupport", "range": 3.5, "cooldown": 4}]})",
     "/components/0", "needs a side tag"},
    {"PricesFalling", R"({"name": "P", "components": [{"type": "AirplaneData", "airplaneList": [
        {"name": "A", "price": 0}, {"name": "B", "price": 20}, {"name": "C", "price": 10}]}]})",
     "/components/0", "airplaneList/2/price: must be above the one before"},
    {"FirstPlaneNotFree", R"({"name": "P", "components": [{"type": "AirplaneData", "airplaneList": [
        {"name": "A", "price": 3}]}]})",
     "/components/0", "airplaneList/0/price: the first plane is free"},
    {"PriceBeyondEveryMedal",
     R"({"name": "P", "components": [{"type": "AirplaneData", "airplaneList": [
        {"name": "A", "price": 0}, {"name": "B", "price": 102}]}]})",
     "/components/0", "airplaneList/1/price: 102 is more medals than there are"},
    {"BandAboveTheMiddle", R"({"name": "W", "components": [
        {"type": "PlaneMovementExt", "plane": ".", "rotateRadius": 3},
        {"type": "Pilot", "height": {"min": 1, "max": 5}}]})",
     "/components/1", "must hold y 0"},
    {"BandIntoTheHills", R"({"name": "W", "components": [
        {"type": "PlaneMovementExt", "plane": ".", "rotateRadius": 3},
        {"type": "Airplane", "movement": ".:PlaneMovementExt", "armor": {"type": "Aircraft", "health": 10}},
        {"type": "Pilot", "airplane": ".:Airplane", "height": {"min": -1.5, "max": 5}}]})",
     "/components/2", "is less than the ground's top (-4.0) + the plane's turn radius"},
    {"GroundTooHigh",
     R"({"name": "L", "components": [{"type": "Landscape", "calculateAtStart": true}],
        "children": [{"name": "P0", "position": [0, -5, -10]}, {"name": "P1", "position": [0, -3.5, 10]}]})",
     "/components/0", "the profile's point 1 (z = 10.0"},
    {"WaveOnOneNode", R"({"name": "S", "components": [
        {"type": "UnitSpawnerDelegate", "unitPrefab": "res:templates/Units/Enemy_Tank", "spawnLocation": "."},
        {"type": "UnitWaveSpawner", "waves": [{"spawnerDelegate": ".:UnitSpawnerDelegate", "unitCount": 3}]}]})",
     "/components/1", "waves/0: 3 units from one fixed node"},
    {"WaveShortOfPoints", R"({"name": "S", "components": [
        {"type": "SpawnPoints", "points": ["./A", "./B"]},
        {"type": "AirplaneSpawnerDelegate", "airplanePrefab": "res:templates/Units/Enemy_Wasp:Airplane", "spawnArea": ".:SpawnPoints"},
        {"type": "UnitWaveSpawner", "waves": [{"spawnerDelegate": ".:AirplaneSpawnerDelegate", "unitCount": 3}]}],
        "children": [{"name": "A"}, {"name": "B"}]})",
     "/components/2", "waves/0: 3 units from 2 SpawnPoints"},
    {"AttackPointOutOfTheBand", nullptr, "/components/0", "outside its pilot's height band"},
    {"CrewsWithoutAGeneral", nullptr, "/components/0",
     "makes crewed units but no General lists it"},
    {"PlayerOfNoSide", nullptr, "/components/0", "no General lists the PlayerSpawner"},
    {"SurviveOurOwn", nullptr, "/components/0", "a spawner of the player's side"},
    {"ConvoyInDribs", nullptr, "/components/0", "at a time of 6: arrived ones stay counted"},
    {"TitleOutsideTheFont", nullptr, "/components/0", "title: holds"},
    {"UnfedSpawner", nullptr, "/components/0", "has maxUnitLimit 0 and no WarehouseTrigger"},
    {"LiveCannon", nullptr, "/components/0", "must start with deactivate true"},
    {"FieldPastTheCamera", R"({"name": "Map", "children": [
        {"name": "World", "components": [{"type": "GameWorldSpace", "area": [48, 7]}]},
        {"name": "Border", "components": [{"type": "CameraBorder", "size": [100, 15]}]}]})",
     "/children/1/components/0", "must stop 3 inside the border's width (z -50 to 50)"},
    {"FieldOverTheCamera", R"({"name": "Map", "children": [
        {"name": "World", "components": [{"type": "GameWorldSpace", "area": [47, 8]}]},
        {"name": "Border", "components": [{"type": "CameraBorder", "size": [100, 15]}]}]})",
     "/children/1/components/0", "reaches past the border's height (y -7.5 to 7.5)"},
    {"CampaignOutOfOrder", R"({"name": "C", "tag": "CampaignData", "components": [
        {"type": "CampaignData", "missionData": ["./A", "./B"]}], "children": [
        {"name": "A", "components": [{"type": "MissionData", "mission": 1, "alwaysOpen": true,
                                       "nextMission": "../B"}]},
        {"name": "B", "components": [{"type": "MissionData", "mission": 1}]}]})",
     "/components/0", "missionData/0: its mission is 1"},
};

// A mission with the Legion's Wasps and the Valley's trucks, broken one way at a time.
const std::string SIDES = R"({"name": "Sides", "children": [
        {"name": "Friend", "tag": "Friend", "components": [{"type": "Fraction", "enemy": "../Foe"}]},
        {"name": "Foe", "tag": "Foe", "components": [{"type": "Fraction", "enemy": "../Friend"}]}]},
        {"name": "Start", "components": [{"type": "SpawnPoint"}]},
        {"name": "PlayerSpawner", "components": [{"type": "PlayerSpawner", "spawnArea": "../Start",
            "prefabs": ["res:templates/Planes/Kestrel:Airplane"]}]},
        {"name": "Point", "position": [0, 2, -20], "components": [{"type": "RallyPoint"}]},
        {"name": "High", "position": [0, 7, -20], "components": [{"type": "RallyPoint"}]},
        {"name": "Raiders", "components": [
            {"type": "AirplaneSpawnerDelegate", "airplanePrefab": "res:templates/Units/Enemy_Wasp:Airplane",
             "spawnArea": "../Start"},
            {"type": "UnitCountSpawner", "spawnerDelegate": ".:AirplaneSpawnerDelegate", "deactivate": true}]},
        {"name": "Trucks", "components": [
            {"type": "UnitSpawnerDelegate", "unitPrefab": "res:templates/Units/Friend_Truck", "spawnLocation": "../Start"},
            {"type": "UnitCountSpawner", "spawnerDelegate": ".:UnitSpawnerDelegate", "maxUnitCount": 6,
             "maxUnitLimit": )";
// Fills the gaps in SIDES, and some arguments are cut pieces of JSON. The components text starts
// with the title's value and closes the scenario component itself, as "M"} does; truckLimit is the
// bare number SIDES breaks off before; extra begins with a comma because it follows the last
// child. The spawner arguments are the insides of each General's list, and foePoint names Point,
// at height 2, or High, at 7.
std::string Mission(const std::string& components, const std::string& truckLimit,
                    const std::string& foeSpawners, const std::string& friendSpawners,
                    const std::string& foePoint, const std::string& extra = "") {
    return Scenario(R"({"type": "MissionScenario", "playerSpawner": "./PlayerSpawner", "title": )" +
                        components,
                    SIDES + truckLimit + R"(, "deactivate": true}]},
        {"name": "Enemy", "components": [{"type": "General", "fraction": "../Sides/Foe",
            "attackPoint": "../)" +
                        foePoint + R"(", "unitSpawners": [)" + foeSpawners + R"(]}]},
        {"name": "Friendly", "components": [{"type": "General", "fraction": "../Sides/Friend",
            "attackPoint": "../Point", "unitSpawners": [)" +
                        friendSpawners + R"(]}]})" + extra);
}

// An item for a General's unitSpawners list. The part after the colon picks the component on the
// object that the path leads to.
const std::string RAIDERS = R"("../Raiders:UnitCountSpawner")";
// The player's side: the player's own spawner and the trucks. PlayerOfNoSide passes the trucks
// alone.
const std::string OURS = R"("../PlayerSpawner", "../Trucks:UnitCountSpawner")";

// Gives a row's text, built here when the fault needs a mission around it. A row with a null json
// must have a branch of its own, since the last line makes a string from that pointer.
std::string Json(const Rule& r) {
    const std::string name = r.name;
    if (name == "UnfedSpawner")
        return Scenario(R"({"type": "MissionScenario"})",
                        R"({"name": "Raiders", "components": [{"type": "UnitSpawnerDelegate"},)" +
                            TIME + "]}");
    // High stands at y 7, over the height band of the raiders' pilots, while Point at y 2 is
    // inside it.
    if (name == "AttackPointOutOfTheBand") return Mission(R"("M"})", "6", RAIDERS, OURS, "High");
    // The empty list leaves the Wasps' spawner with no General to command it.
    if (name == "CrewsWithoutAGeneral") return Mission(R"("M"})", "6", "", OURS, "Point");
    if (name == "PlayerOfNoSide")
        return Mission(R"("M"})", "6", RAIDERS, R"("../Trucks:UnitCountSpawner")", "Point");
    // The first argument closes the scenario and adds the objective as a second component. It
    // names the trucks, which the player's own General lists.
    if (name == "SurviveOurOwn")
        return Mission(R"("M", "mission": ".:SurvivalMission"}, {"type": "SurvivalMission",
            "spawners": ["./Trucks:UnitCountSpawner"]})",
                       "6", RAIDERS, OURS, "Point");
    // Six trucks are to come, but only two may be out at once. Those that reach the unit box stay
    // counted against the limit, so after the first two no place would open for the other four.
    if (name == "ConvoyInDribs")
        return Mission(
            R"("M"})", "2", RAIDERS, OURS, "Point",
            R"(, {"name": "Gate", "tag": "Friend", "components": [{"type": "UnitBox"}]})");
    // This is an ordinary literal, so the compiler puts the dash itself into the file. The sound
    // mission's accented letter sits in a raw string, where the escape survives for the JSON
    // reader to decode.
    if (name == "TitleOutsideTheFont")
        return Mission("\"Flight \u2014 One\"}", "6", RAIDERS, OURS, "Point");
    // The fault is in the child Gun, yet the row expects the error on the root's first component,
    // the scenario.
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
    // One run checks the whole set, so the files must be written before it. The two folders behind
    // the root are where the res: templates are found.
    const auto errors = engine::DataChecker::Check(root.path, {SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
    for (const Rule& r : RULES) {
        SCOPED_TRACE(r.name);
        const std::string file = std::string("resources/Rules/") + r.name + ".json";
        bool found = false;
        // File, pointer and text must match within the same error; separate errors that each match
        // one part do not count. Other errors in the file are let pass, since a small fixture may
        // break more than the rule it is there for.
        for (const auto& e : errors)
            found = found || (e.file == file && e.pointer == r.pointer &&
                              e.message.find(r.says) != std::string::npos);
        // Gathered for the failure message alone: what the checker did say about this file.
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
    // Both pieces are cut from the messages that the UnfedSpawner and LiveCannon rows expect. If a
    // message were reworded, this search would find nothing and pass, so change the two places
    // together. Errors of other kinds are not looked at.
    for (const auto& e : engine::DataChecker::Check(root.path, {SKYREEL_DATA_DIR, SKYREEL_GEN_DIR}))
        EXPECT_TRUE(e.message.find("maxUnitLimit 0") == std::string::npos &&
                    e.message.find("deactivate true") == std::string::npos)
            << e.Format();
}

TEST(MissionDataRules, ASoundMissionBreaksNoRuleOverTheWhole) {
    // The fixtures' mission as it should be: the Legion's pilots sent to a point inside their
    // band, every crewed spawner commanded, the player's side holding the player, the convoy
    // sent all at once into its unit box, a title the fonts can draw.
    skyreel_test::TempFolder root;
    root.Write("build.json", R"({"scenes": []})");
    // The truck limit of 6 equals the number of trucks, so none has to wait for an earlier one to
    // leave the count. The gate is the same as in ConvoyInDribs, which leaves the limit as the
    // difference that matters to the convoy rule.
    root.Write(
        "resources/Sound.json",
        Mission(R"("Caf\u00e9 Run"})", "6", RAIDERS, OURS, "Point",
                R"(, {"name": "Gate", "tag": "Friend", "components": [{"type": "UnitBox"}]})"));
    // Pieces of the messages expected by the rows built on Mission. "no General lists" covers two
    // of them, the uncommanded crews and the player of no side. They must follow the wording in
    // the table, or this test would pass without looking for anything real.
    const char* rules[] = {"height band", "no General lists", "stay counted", "title: holds",
                           "player's side"};
    for (const auto& e : engine::DataChecker::Check(root.path, {SKYREEL_DATA_DIR, SKYREEL_GEN_DIR}))
        for (const char* rule : rules)
            EXPECT_EQ(e.message.find(rule), std::string::npos) << e.Format();
}

} // namespace

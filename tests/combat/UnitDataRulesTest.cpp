// The data checker's rules for unit templates, one tiny broken template per rule: each fault is
// reported once, naming the file and the JSON pointer of the component that holds it, and the
// fixed template reports nothing.
#include "engine/data/DataChecker.h"
#include "engine/data/Resources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {

// Runs the data checker over a small project tree written to a temporary directory and compares
// the lines it reports. A test writes JSON with one fault, expects one line that starts with the
// right file and pointer, then overwrites the same file with a sound version and expects silence.
// Templates hold markers such as %CD% that small lambdas replace, so the broken and fixed texts
// differ just where the rule looks. The helper files have to pass the checker themselves, or the
// counts would be off.
class UnitDataRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time in different
        // processes out of each other's tree.
        root = std::filesystem::temp_directory_path() /
               ("skyreel-unit-rules-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown, and a later process may get the same id,
        // so leftovers are cleared before writing.
        std::filesystem::remove_all(root);
        // With no scenes listed, the tests work on templates alone until one of them rewrites this
        // file.
        Write("build.json", R"({"scenes": []})");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((root / rel).parent_path());
        // Opening truncates, so writing a path again replaces its text. The temporary stream
        // closes at the end of the statement, which puts the text on disk before the next Check
        // reads it.
        std::ofstream(root / rel) << text;
    }
    // Flattens the errors to their printed form, since the tests compare the start of that text.
    std::vector<std::string> Check() {
        std::vector<std::string> out;
        for (const DataError& e : DataChecker::Check(root))
            out.push_back(e.Format());
        return out;
    }
    std::filesystem::path root;
};

// A barrel body: one sphere on the hittable layer.
const char* BODY = R"({"type": "SphereCollider", "radius": 0.3, "isTrigger": true})";

// The sphere is /components/0 and the barrel /components/1, so whatever extra adds starts at
// /components/2. It is pasted right behind the barrel and must bring its own leading comma.
std::string Barrel(const std::string& extra = "", int layer = 10) {
    return R"({"name": "Drum", "layer": )" + std::to_string(layer) + R"(, "components": [)" + BODY +
           R"(, {"type": "Barrel", "armor": {"type": "Vehicles", "health": 2}})" + extra + "]}";
}

TEST_F(UnitDataRulesTest, EachRuleNamesFileAndPointer) {
    const std::string gun = R"({"name": "Nest", "layer": 10, "components": [)" + std::string(BODY) +
                            R"(, {"type": "MachineGun", "cooldown": %CD%,
        "mount": "res:templates/Shot", "point": "."}]})";
    // Works on a copy, so one text serves several values. The length given to replace must equal
    // that of the marker, 4 for %CD%; if the marker were absent, replace would throw.
    auto withCooldown = [&](const char* cd) {
        std::string s = gun;
        s.replace(s.find("%CD%"), 4, cd);
        return s;
    };
    // The marker stands behind the closed component list, so its replacement is either empty or a
    // comma followed by a children entry.
    const std::string shell = R"({"name": "Howitzer", "components": [
        {"type": "SphereCollider", "radius": 0.1, "isTrigger": true},
        {"type": "AimShell", "range": 20, "speed": 5}]%BOX%})";
    auto withBox = [&](const char* box) {
        std::string s = shell;
        s.replace(s.find("%BOX%"), 5, box);
        return s;
    };
    // The engine hurts the airship it hangs on, whose armor class is Vehicles. With %V% at 0 the
    // aircraft amount of 45 remains, so the fault is not an empty configurator but one that misses
    // the parent's class.
    const std::string airship = R"({"name": "Ship", "layer": 10, "components": [)" +
                                std::string(BODY) + R"(, {"type": "Movement"},
        {"type": "Airship", "armor": {"type": "Vehicles", "health": 155}, "movement": ".:Movement"}],
        "children": [{"name": "Engine", "layer": 10, "components": [)" +
                                std::string(BODY) + R"(, {"type": "AirshipEngine",
          "armor": {"type": "Aircraft", "health": 12}, "airship": "..", "engineCollider": ".",
          "damageConfigurator": {"vehicles": %V%, "aircraft": 45}}]}]})";
    auto withEngineDamage = [&](const char* v) {
        std::string s = airship;
        s.replace(s.find("%V%"), 3, v);
        return s;
    };
    // Behind the sphere and the barrel, SimpleDamage becomes /components/2 and ExplosionBarrel
    // /components/3, the pointer both mine cases expect.
    const std::string mine = Barrel(R"(, {"type": "SimpleDamage"},
        {"type": "ExplosionBarrel", "barrel": ".", "mountCollision": ".", "range": %R%,
         "targetMask": %M%})");
    // Each broken mine spoils one of the two values and keeps the other valid, so that a single
    // rule reports.
    auto withMine = [&](const char* range, const char* mask) {
        std::string s = mine;
        s.replace(s.find("%R%"), 3, range);
        s.replace(s.find("%M%"), 3, mask);
        return s;
    };
    // The cooldown pair shows the rounding the rule allows: 0.08 s is 4.8 frames at 60 fps and is
    // refused, while 0.083 s is 4.98, close enough to 5 to pass.
    const struct {
        const char* name;
        std::string broken, fixed;
        const char* expected; // the start of the one line reported
    } cases[] = {
        {"a target with two hit volumes", Barrel(std::string(", ") + BODY), Barrel(),
         "resources/templates/Case.json: /components/1: a target takes its hits through exactly "
         "one collider on its own object; this one has 2"},
        {"a target off the hittable layer", Barrel("", 0), Barrel(),
         "resources/templates/Case.json: /components/1: a target's object must be on the "
         "hittable layer 10, not 0"},
        {"a gun cooldown between frames", withCooldown("0.08"), withCooldown("0.083"),
         "resources/templates/Case.json: /components/1: cooldown: 0.080000 is not a whole number "
         "of frames at 60 fps"},
        {"an aimed shell nothing can shoot down", withBox(""),
         withBox(R"(, "children": [{"name": "Box", "layer": 10, "components": [
             {"type": "SphereCollider", "radius": 0.3, "isTrigger": true},
             {"type": "ExplosionShell", "aimShell": "..:AimShell"}]}])"),
         "resources/templates/Case.json: /components/1: an aimed shell needs an ExplosionShell"},
        {"an engine whose loss costs its airship nothing", withEngineDamage("0"),
         withEngineDamage("45"),
         "resources/templates/Case.json: /children/0/components/1: damageConfigurator: deals "
         "nothing to its airship's armor class"},
        {"a mine no armor class sets off", withMine("1.5", "0"), withMine("1.5", "8"),
         "resources/templates/Case.json: /components/3: targetMask: 0 lets no armor class"},
        {"a mine with no trigger radius", withMine("0", "8"), withMine("1.5", "8"),
         "resources/templates/Case.json: /components/3: range: a mine with no trigger radius"},
    };
    // The machine gun's mount refers to this template, so it has to exist before the cases are
    // checked. It stays in the tree for all of them.
    Write("resources/templates/Shot.json", R"({"name": "Shot", "components": [
        {"type": "SphereCollider", "radius": 0.05, "isTrigger": true},
        {"type": "Bullet", "speed": 20}]})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("resources/templates/Case.json", c.broken);
        std::vector<std::string> got = Check();
        // Stops the test here unless there is exactly one line, so got[0] below exists.
        ASSERT_EQ(got.size(), 1u) << ::testing::PrintToString(got);
        // A search from the end limited to position 0 matches just at the start, which makes this
        // a "starts with" test.
        EXPECT_EQ(got[0].rfind(c.expected, 0), 0u) << got[0];
        // Replaces the broken text, so the next case starts from a tree without faults.
        Write("resources/templates/Case.json", c.fixed);
        EXPECT_TRUE(Check().empty()) << ::testing::PrintToString(Check());
    }
}

TEST_F(UnitDataRulesTest, BigCannonNeedsItsViewAndAPlacedOneSomethingToShell) {
    // The Box child with its ExplosionShell is needed: an aimed shell without one is reported
    // itself and would add a second line.
    Write("resources/templates/Shell.json", R"({"name": "Shell", "components": [
        {"type": "SphereCollider", "radius": 0.1, "isTrigger": true},
        {"type": "AimShell", "speed": 5}],
        "children": [{"name": "Box", "layer": 10, "components": [
          {"type": "SphereCollider", "radius": 0.3, "isTrigger": true},
          {"type": "ExplosionShell", "aimShell": "..:AimShell"}]}]})");
    // The marker has no quotes around it, so it can become a JSON null or a quoted path that
    // brings its own quotes.
    const std::string cannon = R"({"name": "Gun", "layer": 10, "components": [
        {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true},
        {"type": "BigCannon", "armor": {"type": "Structure", "health": 130},
         "structureCollider": ".", "point": "./Muzzle", "aimShell": "res:templates/Shell",
         "cooldown": 12, "view": %VIEW%}],
        "children": [{"name": "Muzzle"}, {"name": "View", "components": [{"type": "UnitView"}]}]})";
    auto withView = [&](const char* v) {
        std::string s = cannon;
        s.replace(s.find("%VIEW%"), 6, v);
        return s;
    };
    Write("resources/templates/Gun.json", withView("null"));
    std::vector<std::string> got = Check();
    ASSERT_EQ(got.size(), 1u) << ::testing::PrintToString(got);
    EXPECT_EQ(got[0].rfind("resources/templates/Gun.json: /components/1: view:", 0), 0u) << got[0];

    // The template is fine without targets; placed (under a scenario) with none, it is not.
    Write("resources/templates/Gun.json", withView(R"("./View")"));
    EXPECT_TRUE(Check().empty()) << ::testing::PrintToString(Check());
    Write("build.json", R"({"scenes": ["Field"]})");
    // House is /objects/0 and Scenario /objects/1, so the gun's only override sits at
    // /objects/1/children/0/overrides/0. It changes the cooldown and leaves the cannon without
    // targets.
    Write("scenes/Field.json", R"({"objects": [{"name": "House", "layer": 10, "components": [
        {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true},
        {"type": "Structure", "armor": {"type": "Structure", "health": 40},
         "structureCollider": "."}]},
        {"name": "Scenario", "children": [{"template": "templates/Gun", "name": "Gun",
          "overrides": [{"type": "BigCannon", "fields": {"cooldown": 10}}]}]}]})");
    got = Check();
    ASSERT_EQ(got.size(), 1u) << ::testing::PrintToString(got);
    // The fault is reported at the placement in the scene, not in the template, which passed on
    // its own just before.
    EXPECT_EQ(got[0].rfind("scenes/Field.json: /objects/1/children/0/overrides/0", 0), 0u)
        << got[0];
    EXPECT_NE(got[0].find("targets: a big cannon placed with nothing to shell"), std::string::npos);
    // The override now names the house, by a path from the scene's root, as the cannon's target,
    // and that settles the rule.
    Write("scenes/Field.json", R"({"objects": [{"name": "House", "layer": 10, "components": [
        {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true},
        {"type": "Structure", "armor": {"type": "Structure", "health": 40},
         "structureCollider": "."}]},
        {"name": "Scenario", "children": [{"template": "templates/Gun", "name": "Gun",
          "overrides": [{"type": "BigCannon", "fields": {"targets": ["/House"]}}]}]}]})");
    EXPECT_TRUE(Check().empty()) << ::testing::PrintToString(Check());
}

} // namespace

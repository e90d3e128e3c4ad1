// The Dogfight test scene run headless by the executable, as CI runs it: the autopilot flies the
// player's plane, and the run's report says what happened.
#include "support/GameRunner.h"
#include "support/TempFolder.h"
#include "tests/support/TestPaths.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A minute of game time at the scene's 60 frames per second.
constexpr int FRAMES = 3600;
// Four enemy planes, two at a time: the autopilot and its wingman have them all down well
// within this much of the mission's own time (about 25 s with the seeds below).
constexpr double ALL_DOWN_WITHIN = 45.0;

// The run's report; `extra` holds further options, one word each.
nlohmann::json RunDogfight(const std::string& extra, const std::string& save) {
    std::vector<std::string> args{"--headless", "--scene",  "Dogfight",
                                  "--report",   "--frames", std::to_string(FRAMES),
                                  "--save",     save};
    std::istringstream words(extra);
    for (std::string w; words >> w;)
        args.push_back(w);
    skyreel_test::RunResult r = skyreel_test::RunGame(args);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json report = skyreel_test::Report(r.out);
    EXPECT_TRUE(report.is_object()) << r.out;
    return report;
}

class DogfightRun : public ::testing::Test {
protected:
    std::string Save(const std::string& name) const { return (folder / name).string(); }
    skyreel_test::TempFolder folder;
};

TEST_F(DogfightRun, AutopilotStartsTheMissionAndWinsItInTime) {
    for (const char* seed : {"1", "7", "42"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        nlohmann::json r = RunDogfight(std::string("--autoplay --seed ") + seed, Save(seed));
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r["completed"], true) << "every enemy plane down: " << r.dump();
        ASSERT_TRUE(r.contains("missionTime")) << r.dump();
        EXPECT_LT(r["missionTime"].get<double>(), ALL_DOWN_WITHIN);
        EXPECT_GE(r["frags"].get<int>(), 1) << "the player's own gun and bombs scored";
        EXPECT_GT(r["score"].get<int>(), 0);
        EXPECT_EQ(r["theme"], "victory");
    }
}

TEST_F(DogfightRun, WithoutTheAutopilotNobodyStartsTheMission) {
    // Nobody presses start on the objective card: no plane comes, nothing is scored, the
    // mission neither ends nor counts time.
    nlohmann::json r = RunDogfight("--seed 1", Save("idle"));
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["completed"], false);
    EXPECT_EQ(r["frags"], 0);
    EXPECT_FALSE(r.contains("missionTime")) << r.dump();
    EXPECT_FALSE(r.contains("autoplay"));
}

TEST_F(DogfightRun, SameSeedGivesTheSameReport) {
    nlohmann::json a = RunDogfight("--autoplay --seed 5", Save("a"));
    nlohmann::json b = RunDogfight("--autoplay --seed 5", Save("b"));
    a.erase("wallclock");
    b.erase("wallclock");
    EXPECT_EQ(a, b);
}

// One seeded run, remembered: a change of how the game plays shows up here, and is then taken
// on by updating the file in the same commit (the failure prints the new report). The seed's
// run is the same on every build; the wall clock is not part of it.
TEST_F(DogfightRun, SeedSevenGivesTheCommittedReport) {
    const std::string file =
        std::string(SKYREEL_TESTS_SOURCE_DIR) + "/integration/expected/DogfightSeed7.json";
    std::ifstream in(file);
    ASSERT_TRUE(in) << "cannot read " << file;
    const nlohmann::json expected = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(expected.is_object()) << file << " is not a JSON object";
    nlohmann::json got = RunDogfight("--autoplay --seed 7", Save("seed7"));
    got.erase("wallclock");
    EXPECT_EQ(got, expected) << "the Dogfight run with seed 7 now reports\n"
                             << got.dump(1)
                             << "\nIf the change of behaviour is meant, put that into " << file;
}

} // namespace

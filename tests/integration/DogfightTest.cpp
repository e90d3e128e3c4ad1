// The Dogfight test scene run headless by the executable, as CI runs it: the autopilot flies the
// player's plane, and the run's report says what happened.
#include "support/GameRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A minute of game time at the scene's 60 frames per second.
constexpr int FRAMES = 3600;
// Four enemy planes, two at a time: the autopilot and its wingman have them all down well
// within this (about 33 s with the seeds below).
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

TEST_F(DogfightRun, AutopilotBringsDownEveryEnemyPlaneInTime) {
    for (const char* seed : {"1", "7", "42"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        nlohmann::json r = RunDogfight(std::string("--autoplay --seed ") + seed, Save(seed));
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r["enemyPlanes"], 4);
        EXPECT_EQ(r["enemyPlanesDown"], 4);
        ASSERT_TRUE(r.contains("enemyPlanesDownAt")) << r.dump();
        EXPECT_LT(r["enemyPlanesDownAt"].get<double>(), ALL_DOWN_WITHIN);
        EXPECT_GE(r["kills"].get<int>(), 1) << "the player's own gun and bombs scored";
        EXPECT_EQ(r["playerAlive"], true);
    }
}

TEST_F(DogfightRun, WithoutTheAutopilotThePlayerScoresNothing) {
    // Nobody presses a button: the plane flies straight on, so kills can only come from the
    // autopilot's presses.
    nlohmann::json r = RunDogfight("--seed 1", Save("idle"));
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["kills"], 0);
    EXPECT_FALSE(r.contains("autoplay"));
    // Flying straight into the enemy, the plane is lost, and the scene gives it back so the
    // test scene plays on.
    EXPECT_GE(r["playerSpawns"].get<int>(), 2) << r.dump();
}

TEST_F(DogfightRun, SameSeedGivesTheSameReport) {
    nlohmann::json a = RunDogfight("--autoplay --seed 5", Save("a"));
    nlohmann::json b = RunDogfight("--autoplay --seed 5", Save("b"));
    a.erase("wallclock");
    b.erase("wallclock");
    EXPECT_EQ(a, b);
}

} // namespace

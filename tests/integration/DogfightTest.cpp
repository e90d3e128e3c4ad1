// The Dogfight test scene run headless by the executable, as CI runs it: the autopilot flies the
// player's plane, and the run's report says what happened.
#include "tests/support/TestPaths.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A minute of game time at the scene's 60 frames per second.
constexpr int FRAMES = 3600;
// Four enemy planes, two at a time: the autopilot and its wingman have them all down well
// within this (about 33 s with the seeds below).
constexpr double ALL_DOWN_WITHIN = 45.0;

nlohmann::json RunDogfight(const std::string& extra, const std::string& save) {
    std::string cmd = std::string(SKYREEL_EXE) + " --headless --scene Dogfight --report --frames " +
                      std::to_string(FRAMES) + " --save " + save + " " + extra + " 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {};
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        out.append(buf.data(), n);
    int status = pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    std::istringstream in(out);
    std::string line;
    nlohmann::json report;
    while (std::getline(in, line))
        if (!line.empty() && line[0] == '{') report = nlohmann::json::parse(line, nullptr, false);
    EXPECT_TRUE(report.is_object()) << out;
    return report;
}

class DogfightRun : public ::testing::Test {
protected:
    void SetUp() override {
        temp = std::filesystem::temp_directory_path() /
               ("skyreel-dogfight-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(temp);
    }
    void TearDown() override { std::filesystem::remove_all(temp); }
    std::string Save(const std::string& name) const { return (temp / name).string(); }
    std::filesystem::path temp;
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

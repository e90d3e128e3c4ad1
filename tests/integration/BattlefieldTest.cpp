// The Battlefield test scene run headless by the executable: every kind of unit is there for
// both sides, the census reports what was destroyed and what lives, and the autopilot on its
// own destroys targets of every armor class.
#include "support/GameRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using skyreel_test::Report;
using skyreel_test::RunGame;
using skyreel_test::TempFolder;

const char* const CLASSES[] = {"Structure", "Infantry", "Vehicles", "Aircraft"};

nlohmann::json RunBattlefield(const TempFolder& temp, int frames, const std::string& seed,
                              bool autoplay) {
    std::vector<std::string> args = {"--headless",  "--scene",
                                     "Battlefield", "--report",
                                     "--frames",    std::to_string(frames),
                                     "--seed",      seed,
                                     "--save",      (temp / ("save" + seed)).string()};
    if (autoplay) args.push_back("--autoplay");
    skyreel_test::RunResult r = RunGame(args);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json report = Report(r.out);
    EXPECT_TRUE(report.is_object()) << r.out;
    return report;
}

TEST(BattlefieldRun, BothSidesAreThereAndTheCensusCountsThem) {
    TempFolder temp;
    // A moment in: the placed buildings, turrets and props of both sides and the first units.
    nlohmann::json r = RunBattlefield(temp, 30, "1", false);
    ASSERT_TRUE(r.is_object());
    ASSERT_TRUE(r.contains("alive") && r.contains("destroyed")) << r.dump();
    // 13 Legion structures, 3 turrets and the props it owns; 12 Valley buildings and its mine.
    EXPECT_GE(r["alive"]["Foe"].get<int>(), 16) << r.dump();
    EXPECT_GE(r["alive"]["Friend"].get<int>(), 12) << r.dump();
    for (const char* kind : CLASSES)
        EXPECT_EQ(r["destroyed"][kind], 0) << kind;
}

TEST(BattlefieldRun, AutopilotDestroysTargetsOfEveryArmorClass) {
    TempFolder temp;
    // Six minutes of game time: the Legion's ground units reach the middle of the field.
    for (const char* seed : {"1", "4"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        nlohmann::json r = RunBattlefield(temp, 6 * 60 * 60, seed, true);
        ASSERT_TRUE(r.is_object());
        for (const char* kind : CLASSES) {
            SCOPED_TRACE(kind);
            EXPECT_GE(r["destroyedByPlayer"][kind].get<int>(), 1) << r.dump();
            EXPECT_GE(r["destroyed"][kind].get<int>(), r["destroyedByPlayer"][kind].get<int>());
        }
        EXPECT_LT(r["alive"]["Foe"].get<int>(), 30) << "the Legion has lost ground";
    }
}

} // namespace

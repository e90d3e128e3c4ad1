// The first reel of the campaign played by the executable as a player would, headless with the
// autopilot and a fixed seed, mission after mission on one save: each is won within twice its
// expected length (the run ends when its statistics are shown), and a later start on the same
// save reads back what each won mission stored.
#include "support/GameRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using skyreel_test::Report;
using skyreel_test::RunGame;
using skyreel_test::TempFolder;

struct Mission {
    int number;  // the stored number (0 = the first)
    int minutes; // the expected length of a first win
    bool medals; // whether its result earns medals (the tutorial's does not)
};
const Mission REEL_ONE[] = {{0, 3, false}, {1, 4, true}, {2, 4, true}, {3, 4, true},
                            {4, 4, true},  {5, 5, true}, {6, 5, true}};

constexpr int FPS = 60;
constexpr int GRACE_S = 8; // the message, the theme and the statistics after the end
constexpr int CLOSE = 0;   // MissionData::Status: never won
constexpr int OPEN = 1;    // open, not won
constexpr int GOOD = 3;    // won, one medal

nlohmann::json Play(const TempFolder& temp, std::vector<std::string> args) {
    args.insert(args.end(),
                {"--headless", "--report", "--seed", "1", "--save", (temp / "save").string()});
    skyreel_test::RunResult r = RunGame(args);
    EXPECT_EQ(r.exitCode, 0) << r.out.substr(0, 4000);
    nlohmann::json report = Report(r.out);
    EXPECT_TRUE(report.is_object()) << r.out.substr(0, 4000);
    return report;
}

TEST(ReelOne, TheAutopilotWinsEachMissionInTimeAndTheResultsSurviveARestart) {
    TempFolder temp;
    std::vector<nlohmann::json> won;
    for (const Mission& m : REEL_ONE) {
        SCOPED_TRACE("mission " + std::to_string(m.number));
        const int limit = 2 * m.minutes * 60;
        nlohmann::json r = Play(temp, {"--mission", std::to_string(m.number), "--autoplay",
                                       "--frames", std::to_string((limit + GRACE_S) * FPS)});
        ASSERT_TRUE(r.is_object());
        ASSERT_EQ(r["completed"], true) << r.dump();
        EXPECT_LE(r["missionTime"].get<double>(), limit) << r.dump();
        EXPECT_EQ(r["mission"], m.number);
        // What the statistics screen stored, read back by the loader as the mission ends.
        if (m.medals) {
            EXPECT_GE(r["status"].get<int>(), GOOD) << r.dump();
            // A first win is the best score: the player's points less the losses.
            EXPECT_GT(r["bestScore"].get<int>(), 0) << r.dump();
            EXPECT_LE(r["bestScore"].get<int>(), r["score"].get<int>()) << r.dump();
        } else {
            EXPECT_EQ(r["status"], CLOSE) << "the lesson keeps its record's status";
        }
        won.push_back(r);
    }
    ASSERT_EQ(won.size(), std::size(REEL_ONE));

    // A new start on the same save, without the autopilot: every record as it was left.
    for (size_t i = 0; i < won.size(); ++i) {
        const Mission& m = REEL_ONE[i];
        SCOPED_TRACE("mission " + std::to_string(m.number) + " after a restart");
        nlohmann::json r = Play(temp, {"--mission", std::to_string(m.number), "--frames", "3"});
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r["completed"], false) << "nothing played in this run";
        EXPECT_EQ(r["status"], won[i]["status"]);
        EXPECT_EQ(r["bestScore"], won[i]["bestScore"]);
    }
    // The reel's end opens the next one: the eighth mission waits, open and unplayed.
    nlohmann::json next = Play(temp, {"--mission", "7", "--frames", "3"});
    EXPECT_EQ(next["status"], OPEN);
    EXPECT_EQ(next["bestScore"], 0);
}

} // namespace

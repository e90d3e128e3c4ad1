// A mission flown twice by the executable, headless and seeded, as a player would: the first
// run stores its best score with its track, the second flies beside that run's ghost. The
// content is the game's own with the tests' small mission laid over it, in a folder of the test.
#include "engine/core/BuildPaths.h"
#include "engine/store/SqliteStore.h"
#include "missions/MissionGhost.h"
#include "support/GameRunner.h"
#include "support/TempFolder.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

class GhostRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(SKYREEL_DATA_DIR, data(), options);
        fs::copy(std::string(SKYREEL_TEST_DATA_DIR) + "/mission/resources", data() / "resources",
                 options);
    }
    fs::path data() const { return folder / "data"; }
    std::string Save(const std::string& name) const { return (folder / name).string(); }

    // The report of one run of the tests' mission with the save in `save`.
    nlohmann::json Fly(const std::string& save) {
        skyreel_test::RunResult r = skyreel_test::RunGame(
            {"--headless", "--data", data().string(), "--mission", "0", "--autoplay", "--seed", "7",
             "--report", "--frames", "2400", "--save", save});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        nlohmann::json report = skyreel_test::Report(r.out);
        EXPECT_TRUE(report.is_object()) << r.out;
        report.erase("wallclock");
        return report;
    }
    static nlohmann::json WithoutGhost(nlohmann::json report) {
        for (const char* key : {"ghost", "ghostScore", "ghostFlashes", "ghostSamples"})
            report.erase(key);
        return report;
    }
    // What the save held at the load (the best score and the medals of the first run).
    static nlohmann::json WithoutStoredAtLoad(nlohmann::json report) {
        for (const char* key : {"bestScore", "status", "medals"})
            report.erase(key);
        return report;
    }

    skyreel_test::TempFolder folder;
};

TEST_F(GhostRun, TheSecondRunFliesTheFirstsGhostAndNothingElseChanges) {
    const nlohmann::json first = Fly(Save("first"));
    ASSERT_EQ(first["completed"], true) << first.dump();
    EXPECT_EQ(first["ghost"], false) << "no best run yet";
    EXPECT_GT(first["ghostSamples"].get<int>(), 10 * 10) << "over ten seconds at ten a second";

    // The same save twice over: one with the ghost on, as stored by default, one switched off.
    for (const char* copy : {"on", "off"})
        fs::copy(Save("first"), Save(copy), fs::copy_options::recursive);
    engine::SqliteStore::Open(Save("off"))->SetInt(MissionGhost::ENABLED_KEY, 0);

    const nlohmann::json on = Fly(Save("on"));
    const nlohmann::json off = Fly(Save("off"));
    EXPECT_EQ(on["bestScore"], first["score"]) << "the first run's best, stored";
    EXPECT_EQ(on["ghost"], true);
    EXPECT_EQ(on["ghostScore"], first["score"]) << "the ghost is the best run's";
    EXPECT_GT(on["ghostFlashes"].get<int>(), 0) << "the first run fired, so its ghost flashes";
    EXPECT_EQ(off["ghost"], false);
    EXPECT_EQ(off.value("ghostFlashes", -1), 0);

    EXPECT_EQ(WithoutGhost(on), WithoutGhost(off)) << on.dump(1) << "\n" << off.dump(1);
    EXPECT_EQ(WithoutStoredAtLoad(WithoutGhost(on)), WithoutStoredAtLoad(WithoutGhost(first)))
        << "flown beside its ghost, the run is the first one again";
}

} // namespace

// A mission's best score and the track of the run that set it, in the save: written together or
// not at all, and a stored track that cannot be flown is dropped with one line while everything
// else the player earned stays.
#include "engine/store/SqliteStore.h"
#include "missions/MissionData.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

GhostTrack FlownRun(float z, int samples = 40) {
    GhostTrack t;
    t.planeType = 1;
    for (int i = 0; i < samples; ++i) {
        GhostTrack::Sample s;
        s.present = true;
        s.z = z + i * 0.6f;
        s.y = 1;
        t.samples.push_back(GhostTrack::Rounded(s));
    }
    return t;
}

class GhostStoreTest : public RuntimeFixture {
protected:
    MissionData& Record(const std::string& name, Scenario::Campaign mission) {
        auto* r = Make(name)->AddComponent<MissionData>();
        r->mission = mission;
        return *r;
    }
    void OpenSave() { engine::SetStore(engine::SqliteStore::Open(folder.path)); }
    skyreel_test::TempFolder folder;
};

// Where the child is stopped while it stores a new best with its track.
struct Cut {
    const char* name;
    int killAfterRows; // SIGKILL once this many rows of the batch are in the file; 0: never
};

class GhostStoreKillTest : public GhostStoreTest, public testing::WithParamInterface<Cut> {};

TEST_P(GhostStoreKillTest, BestScoreAndTrackAreWrittenTogetherOrNotAtAll) {
    OpenSave();
    MissionData& record = Record("Mission05", Scenario::Campaign::Mission5);
    const GhostTrack before = FlownRun(-10), after = FlownRun(+20);
    ASSERT_TRUE(record.UpdateHighscore(100, &before));
    record.setStatus(MissionData::Status::Good);
    engine::SetStore(nullptr); // closed: the child opens the file afresh

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No destructors past this point: the store is never closed.
        auto save = engine::SqliteStore::Open(folder.path);
        int rows = 0;
        const int cut = GetParam().killAfterRows;
        save->onBatchRowWritten = [&rows, cut](const std::string&) {
            if (++rows == cut) raise(SIGKILL);
        };
        engine::SetStore(std::move(save));
        record.UpdateHighscore(250, &after);
        _exit(rows == 2 ? 0 : 3); // the best and its track went as one batch of two rows
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const bool killed = GetParam().killAfterRows > 0;
    if (killed)
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    else
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    testing::internal::CaptureStderr();
    OpenSave();
    const std::optional<GhostTrack> track = record.ghostTrack();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(record.highscore(), killed ? 100 : 250);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->score, record.highscore());
    EXPECT_EQ(track->samples.front().z, killed ? -10 : 20) << "the track of that same run";
    EXPECT_EQ(record.status(), MissionData::Status::Good);
}

INSTANTIATE_TEST_SUITE_P(Cuts, GhostStoreKillTest,
                         testing::Values(Cut{"BetweenTheBestAndItsTrack", 1},
                                         Cut{"BeforeTheCommit", 2}, Cut{"NotAtAll", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GhostStoreTest, ANewBestWithoutARecordedRunDropsTheOldRunsTrack) {
    OpenSave();
    MissionData& record = Record("Mission03", Scenario::Campaign::Mission3);
    const GhostTrack run = FlownRun(0);
    ASSERT_TRUE(record.UpdateHighscore(80, &run));
    ASSERT_TRUE(record.ghostTrack());
    EXPECT_FALSE(record.UpdateHighscore(80, nullptr)) << "an equal score is no new best";
    EXPECT_TRUE(record.ghostTrack());
    ASSERT_TRUE(record.UpdateHighscore(90, nullptr));
    EXPECT_EQ(record.highscore(), 90);
    EXPECT_FALSE(record.ghostTrack()) << "the 80-point run is no ghost of the 90-point best";
    EXPECT_FALSE(store().HasKey("Ghost[Mission03]"));
}

TEST_F(GhostStoreTest, TheStoredTrackNamesItsMissionAndScore) {
    MissionData& record = Record("Mission04", Scenario::Campaign::Mission4);
    GhostTrack run = FlownRun(3);
    run.mission = 17; // what the recorder said does not matter: the record's number is stored
    run.score = 5;
    ASSERT_TRUE(record.UpdateHighscore(420, &run));
    const std::optional<GhostTrack> track = record.ghostTrack();
    ASSERT_TRUE(track);
    EXPECT_EQ(track->mission, 3); // the fourth mission
    EXPECT_EQ(track->score, 420);
    EXPECT_EQ(track->planeType, 1);
    EXPECT_EQ(track->samples.size(), 40u);
}

TEST_F(GhostStoreTest, AStoredTrackThatCannotBeFlownIsIgnoredWithOneLine) {
    const std::string good = [] {
        GhostTrack t = FlownRun(0);
        t.mission = 5; // the sixth
        t.score = 300;
        return t.Encode();
    }();
    GhostTrack other = FlownRun(0);
    other.mission = 9;
    other.score = 300;
    GhostTrack worse = FlownRun(0);
    worse.mission = 5;
    worse.score = 120;
    struct Case {
        const char* name;
        std::string stored;
        const char* says;
    } cases[] = {
        {"Truncated", good.substr(0, good.size() / 2), "cut short"},
        {"Garbage", "\xff\xfe not a track", "not base64"},
        {"AnotherMissions", other.Encode(), "track of mission 9, not of 5"},
        {"AnotherScores", worse.Encode(), "scored 120, not of the best score 300"},
    };
    OpenSave();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case a record of its own name: a bad key is told once per run.
        MissionData& record =
            Record(std::string("Mission06") + c.name, Scenario::Campaign::Mission6);
        record.setHighscore(300);
        record.setStatus(MissionData::Status::Great);
        const std::string key = record.Key(MissionData::GHOST_KEY);
        store().SetString(key, c.stored);

        testing::internal::CaptureStderr();
        EXPECT_FALSE(record.ghostTrack());
        EXPECT_FALSE(record.ghostTrack());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(key), std::string::npos) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(record.highscore(), 300);
        EXPECT_EQ(record.status(), MissionData::Status::Great);
        EXPECT_EQ(store().GetString(key), c.stored) << "left as it was until a new best";
    }
}

TEST_F(GhostStoreTest, ResetForgetsTheTrackWithTheBest) {
    MissionData& record = Record("Mission08", Scenario::Campaign::Mission8);
    const GhostTrack run = FlownRun(0);
    ASSERT_TRUE(record.UpdateHighscore(10, &run));
    record.Reset();
    EXPECT_FALSE(store().HasKey(record.Key(MissionData::GHOST_KEY)));
    EXPECT_EQ(record.highscore(), 0);
}

} // namespace

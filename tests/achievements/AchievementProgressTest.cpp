// The stored progress of an achievement: clamped into 0..1 on every write, never lowered by a
// later, smaller update, kept across a restart of the game (a new run on the same save file),
// and a completed achievement's medal in the medal count the hangar reads.
#include "AchievementFixture.h"
#include "achievements/FragAchievement.h"
#include "engine/store/SqliteStore.h"
#include "player/AirplaneData.h"
#include "support/TempFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using FragType = FragsController::FragType;

class AchievementProgressTest : public AchievementFixture {};

TEST_F(AchievementProgressTest, EveryWriteIsClampedIntoZeroToOne) {
    auto* a = AddAchievement<FragAchievement>("a");
    EXPECT_EQ(a->progress(), 0) << "a missing key reads 0";
    EXPECT_FALSE(store().HasKey("a"));
    // Each row is a value written and the value the store must hold. Infinity ends at 1 and NaN at
    // 0, and 0.9999 must be kept as it is, since rounding it up would complete the achievement.
    const struct {
        float written, stored;
    } cases[] = {{0.25f, 0.25f},     {-3, 0},
                 {1.5f, 1},          {std::numeric_limits<float>::infinity(), 1},
                 {std::nanf(""), 0}, {0.9999f, 0.9999f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        a->setProgress(c.written);
        // The fallback of −1 lies outside the range, so a missing key can't pass for a stored 0.
        EXPECT_EQ(store().GetFloat("a", -1), c.stored);
        EXPECT_EQ(a->completed(), c.stored == 1) << "only exactly 1 is completed";
    }
}

TEST_F(AchievementProgressTest, AStoredValueOutsideTheRangeReadsClamped) {
    auto* a = AddAchievement<FragAchievement>("a");
    // The value goes straight into the store, past the clamp on writing, so the reading side has
    // to clamp by itself.
    store().SetFloat("a", 7);
    EXPECT_EQ(a->progress(), 1);
    store().SetFloat("a", -0.5f);
    EXPECT_EQ(a->progress(), 0);
}

TEST_F(AchievementProgressTest, AnUpdateNeverLowersTheStoredProgressButIsReportedEachTime) {
    auto* a = AddAchievement<FragAchievement>("a");
    Frame(); // the controller follows its achievements from its first frame
    a->UpdateProgress(0.6f);
    // The smaller update still sends a report, but with the stored 0.6 and not the 0.3 passed in.
    // The 2 that follows is reported as 1.
    a->UpdateProgress(0.3f);
    EXPECT_FLOAT_EQ(a->progress(), 0.6f);
    a->UpdateProgress(2);
    EXPECT_TRUE(a->completed());
    EXPECT_EQ(lines, (std::vector<std::string>{"Achievement <a> updated : 0.6",
                                               "Achievement <a> updated : 0.6",
                                               "Achievement <a> updated : 1"}));
    a->Reset();
    EXPECT_FALSE(store().HasKey("a"));
}

TEST_F(AchievementProgressTest, ProgressSurvivesARestartOnTheSameSave) {
    skyreel_test::TempFolder folder;
    // The fixture's store is replaced by one on a real file, which a second Open can read again.
    engine::SetStore(engine::SqliteStore::Open(folder.path));
    auto* a = AddAchievement<FragAchievement>("game.skyreel.ace",
                                              [](FragAchievement& f) { f.count = 5; });
    BeginMission();
    Kill(FragType::Airplane);
    Kill(FragType::Airplane);
    EndMission(true);

    // A new run: the store opened afresh from the file.
    engine::SetStore(engine::SqliteStore::Open(folder.path));
    // Two planes of five make 0.4. The achievement object is the same as before, so this also
    // shows that its progress is read from the current store.
    EXPECT_FLOAT_EQ(a->progress(), 0.4f);
    BeginMission();
    Kill(FragType::Airplane);
    EndMission(false);
    EXPECT_FLOAT_EQ(a->progress(), 0.6f) << "the third plane adds to the two stored";
    // The store is let go before the temporary folder it lives in is removed at the end of the
    // test.
    engine::SetStore(nullptr);
}

TEST_F(AchievementProgressTest, ACompletedAchievementsMedalBuysPlanesInTheHangar) {
    // The count is left at its default, under which a single frag completes the achievement.
    AddAchievement<FragAchievement>("first");
    engine::GameObject* o = Make("Planes");
    o->setTag(AirplaneData::TAG);
    auto* planes = o->AddComponent<AirplaneData>();
    planes->airplaneList = {{"Kestrel", 0}, {"Magpie", 1}};
    // Later checks are made against this starting count, which must be below 1 for the Magpie to
    // be out of reach.
    const int before = Player::medalCount();
    EXPECT_EQ(planes->FindPlaneWithState(before, 0), 0) << "only the free plane";
    std::vector<int> counts;
    Player::onMedalCountUpdated.Subscribe(nullptr, 41, [&](int n) { counts.push_back(n); });
    BeginMission();
    Kill(FragType::Airplane);
    // The callback writes to a local vector, so it is removed before that vector goes.
    Player::onMedalCountUpdated.Unsubscribe(nullptr, 41);
    EXPECT_EQ(Player::medalCount(), before + 1);
    // Exactly one call is expected: a repeated notice for the same medal would fail here.
    EXPECT_EQ(counts, std::vector<int>{before + 1}) << "the player is told the new count";
    EXPECT_EQ(planes->FindPlaneWithState(Player::medalCount(), 0), 1) << "the Magpie is affordable";
    EndMission(true);
}

} // namespace

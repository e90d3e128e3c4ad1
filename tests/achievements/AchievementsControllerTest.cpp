// The achievements controller: made once from its resource on first use, kept across scene
// loads, made by the first scenario of a run when nothing asked for it before (and then its
// achievements hear that scenario); its counts; what it passes to its listener, the adapter,
// whose lines are checked byte for byte.
#include "AchievementFixture.h"
#include "CommaLocale.h"
#include "achievements/FragAchievement.h"
#include "achievements/FragsLeaderboard.h"
#include "achievements/HighscoresLeaderboard.h"
#include "achievements/MedalsLeaderboard.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;
using FragType = FragsController::FragType;

// A resource with one frag achievement and one medals leaderboard.
const char* RESOURCE = R"({"name": "Root", "components": [
    {"type": "AchievementsController", "achievements": ["./First"],
     "leaderboards": ["./Medals"], "listener": ".:GameCenterAdapter"},
    {"type": "GameCenterAdapter"}], "children": [
    {"name": "First", "components": [{"type": "FragAchievement", "id": "game.skyreel.first_kill",
                                      "title": "First Kill", "count": 1}]},
    {"name": "Medals", "components": [{"type": "MedalsLeaderboard", "id": "game.skyreel.medals"}]}
]})";

// Builds on the mission fixture directly, because AchievementFixture would already have made a
// controller, and these tests are about how and when the first one appears.
class ControllerResourceTest : public MissionFixture {
protected:
    void SetUp() override {
        // The file is written before the folder becomes the resource root, so the first lookup
        // finds it.
        folder.Write("resources/AchievementsController.json", RESOURCE);
        engine::Resources::SetRoots({folder.path});
        engine::Log::SetSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture and the root points into its temporary folder, so both
        // are taken back before either goes.
        engine::Log::SetSink({});
        engine::Resources::SetRoots({});
    }
    skyreel_test::TempFolder folder;
    Lines lines;
};

TEST_F(ControllerResourceTest, MadeOnceFromItsResourceAndKeptAcrossSceneLoads) {
    rt.buildList = {"A", "B"};
    // The builder adds nothing to a scene, so any controller found later comes from its resource.
    rt.SetSceneBuilder([](const std::string&, engine::Runtime&) { return true; });
    ASSERT_TRUE(rt.LoadFirstScene("A"));
    // The first Find loads the resource, and later calls must return the same object.
    AchievementsController* c = AchievementsController::Find();
    ASSERT_NE(c, nullptr);
    // The object is named after the controller although the resource calls its root "Root".
    EXPECT_EQ(c->gameObject().name(), "AchievementsController");
    EXPECT_EQ(AchievementsController::Find(), c);
    rt.LoadScene("B");
    Frame();
    EXPECT_EQ(rt.activeScene().name, "B");
    EXPECT_EQ(AchievementsController::Find(), c) << "the same controller after the switch";
    int controllers = 0;
    // A second controller would be missed by Find, so the whole hierarchy is counted. Returning
    // true keeps the walk going.
    rt.ForEachInHierarchyOrder([&](engine::GameObject& o) {
        controllers += o.GetComponent<AchievementsController>() != nullptr;
        return true;
    });
    EXPECT_EQ(controllers, 1);
    // The leaderboard is found through the controller: it is the object the resource lists as
    // "./Medals".
    EXPECT_EQ(MedalsLeaderboard::Find(), c->leaderboards[0].get());
    EXPECT_EQ(FragsLeaderboard::Find(), nullptr) << "the resource has none";
}

TEST_F(ControllerResourceTest, TheFirstScenarioOfARunMakesItAndItsAchievementsHearThatScenario) {
    auto* frags = Make("Frags")->AddComponent<FragsController>();
    player->fragController = frags;
    MakeScreens();
    EXPECT_EQ(Player::medalCount(), 0) << "counting medals makes nothing";
    // The reference is read directly, since Find would make the controller and spoil the check.
    EXPECT_EQ(AchievementsController::resourcesReference.get(), nullptr);
    MakeScenario();
    AchievementsController* c = AchievementsController::resourcesReference.get();
    ASSERT_NE(c, nullptr) << "made by the scenario's load";
    Frame();
    PressStart();
    Frame();
    // The bonus is paid straight into the frags controller, without a target. The goal is 1, so it
    // completes at once, which shows that the achievement was listening in the very scenario that
    // made it.
    frags->AddFragBonus(FragType::Airplane, 20);
    EXPECT_TRUE(c->Get("game.skyreel.first_kill")->completed());
    EXPECT_EQ(Player::medalCount(), 1);
    EXPECT_EQ(lines, Lines{"Achievement <game.skyreel.first_kill> updated : 1"});
}

class ControllerTest : public AchievementFixture {};

TEST_F(ControllerTest, CountsOnlyCompletedAchievementsAndResetsThroughItsListener) {
    auto* a = AddAchievement<FragAchievement>("a");
    auto* b = AddAchievement<FragAchievement>("b");
    AddAchievement<FragAchievement>("c");
    Frame();
    a->setProgress(1);
    // 0.999 is close to the goal but earns no medal, so the count is 1 of a possible 3.
    b->setProgress(0.999f);
    EXPECT_EQ(controller->GetMedalCount(), 1);
    EXPECT_EQ(controller->GetMaxMedalCount(), 3);
    EXPECT_EQ(controller->Get("b"), b);
    EXPECT_EQ(controller->Get("d"), nullptr);
    controller->ShowAchievements();
    controller->ShowHighscores();
    // One call clears the stored progress of the achievements and sends the listener a single
    // line, not one for each achievement.
    controller->ResetAchievements();
    EXPECT_FALSE(store().HasKey("a"));
    EXPECT_FALSE(store().HasKey("b"));
    // The two setProgress calls above left no lines: only updates are reported, not plain writes.
    EXPECT_EQ(lines, (Lines{"ShowAchievements", "ShowHighscores", "ResetAchievements"}));
}

TEST_F(ControllerTest, WithoutAListenerNothingIsReportedAndAchievementsStillComplete) {
    // The adapter component is still in the scene, but the controller no longer points to it.
    controller->listener = nullptr;
    auto* a = AddAchievement<FragAchievement>("a");
    BeginMission();
    Kill(FragType::Airplane);
    EXPECT_TRUE(a->completed());
    EXPECT_TRUE(lines.empty());
    EndMission(true);
}

TEST_F(ControllerTest, TheAdaptersLineForEachReportByteForByte) {
    auto* a = AddAchievement<FragAchievement>("game.skyreel.ace");
    auto* medals = AddLeaderboard<MedalsLeaderboard>("game.skyreel.medals");
    Frame();
    // The rows must rise, because an update never lowers the progress: a smaller value after a
    // larger one would print the larger again. 2/3 shows seven digits, and a whole 1 has no
    // decimal point.
    const struct {
        float progress;
        const char* line;
    } cases[] = {
        {0.4f, "Achievement <game.skyreel.ace> updated : 0.4"},
        {2.f / 3.f, "Achievement <game.skyreel.ace> updated : 0.6666667"},
        {1, "Achievement <game.skyreel.ace> updated : 1"},
    };
    for (const auto& c : cases) {
        lines.clear();
        a->UpdateProgress(c.progress);
        EXPECT_EQ(lines, Lines{c.line});
    }
    lines.clear();
    medals->UpdateScore(12);
    // UpdateScore reports what it is given, even when it is below the score before it. Keeping
    // only the better score is the work of UpdateScoreIfNeed.
    medals->UpdateScore(-3);
    EXPECT_EQ(lines, (Lines{"Leaderboart <game.skyreel.medals> updated : 12",
                            "Leaderboart <game.skyreel.medals> updated : -3"}));
}

TEST_F(ControllerTest, TheAdapterWritesAPointInAnyLocale) {
    auto* a = AddAchievement<FragAchievement>("game.skyreel.ace");
    Frame();
    {
        // The locale object lives only for this block, and the update has to happen inside it.
        CommaLocale comma;
        // Without a real comma locale the line would show a point anyway and the test would prove
        // nothing.
        EXPECT_TRUE(comma.cLibrary()) << "no comma locale for the C library: localedef missing?";
        a->UpdateProgress(0.25f);
    }
    EXPECT_EQ(lines, Lines{"Achievement <game.skyreel.ace> updated : 0.25"});
}

TEST_F(ControllerTest, LeaderboardsStoreABetterScoreOnlyAndAddFrags) {
    auto* medals = AddLeaderboard<MedalsLeaderboard>("game.skyreel.medals");
    auto* highscore = AddLeaderboard<HighscoresLeaderboard>("game.skyreel.highscore");
    auto* fragsBoard = AddLeaderboard<FragsLeaderboard>("game.skyreel.frags");
    Frame();
    EXPECT_EQ(MedalsLeaderboard::Find(), medals);
    EXPECT_EQ(HighscoresLeaderboard::Find(), highscore);
    EXPECT_EQ(FragsLeaderboard::Find(), fragsBoard);
    medals->setScore(10);
    EXPECT_TRUE(lines.empty()) << "a plain write reports nothing";
    medals->UpdateScoreIfNeed(10);
    EXPECT_TRUE(lines.empty()) << "equal to the stored score";
    // 11 beats the stored 10 and is reported, while 9 is then dropped without a line.
    medals->UpdateScoreIfNeed(11);
    medals->UpdateScoreIfNeed(9);
    highscore->UpdateScoreIfNeed(1500);
    // Adding nothing still sends a report, with the unchanged total of 0.
    fragsBoard->AddFrags(0);
    fragsBoard->AddFrags(5);
    EXPECT_EQ(lines, (Lines{"Leaderboart <game.skyreel.medals> updated : 11",
                            "Leaderboart <game.skyreel.highscore> updated : 1500",
                            "Leaderboart <game.skyreel.frags> updated : 0",
                            "Leaderboart <game.skyreel.frags> updated : 5"}));
    EXPECT_EQ(medals->score(), 11);
    // 2147483640 + 100 would pass the largest 32-bit signed value, 2147483647, by 93. The sum must
    // stop at that value instead of wrapping to a negative score.
    store().SetInt("game.skyreel.frags", 2147483640);
    fragsBoard->AddFrags(100);
    EXPECT_EQ(fragsBoard->score(), 2147483647) << "a full board stays full";
    controller->ResetLeaderboards();
    EXPECT_FALSE(store().HasKey("game.skyreel.medals"));
    EXPECT_FALSE(store().HasKey("game.skyreel.frags"));
}

} // namespace

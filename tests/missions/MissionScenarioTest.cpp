// The course of a mission: objective screen, start, the first end, the 3 s to the statistics;
// the pause menu on resume; the timer and the total play time.
#include "MissionFixture.h"
#include "core/Game.h"
#include "engine/core/RunReport.h"

#include <algorithm>

namespace {

using Log = std::vector<std::string>;

// Matches a whole entry, so a statistics line must be given with its outcome, such as
// "statistics.show won".
bool Has(const std::string& entry) {
    const Log& log = MissionLog();
    return std::find(log.begin(), log.end(), entry) != log.end();
}

class MissionScenarioTest : public MissionFixture {
protected:
    // The run report is shared by the whole process, so it is cleared here; a theme left by an
    // earlier test would otherwise spoil the checks on it.
    void SetUp() override {
        MakeScreens();
        MakeMessenger();
        MakeScenario();
        engine::RunReport::Clear();
    }
    // A listener named `name` under `parent` (the scenario's object by default).
    LoggedListener* Listener(const std::string& name, engine::GameObject* parent = nullptr) {
        // The object's name becomes the prefix of the listener's log entries.
        return Make(name, parent ? parent : scenarioObject)->AddComponent<LoggedListener>();
    }
    // From the first frame (which counts no time) to a started mission.
    void StartMission() {
        Frames(1);
        PressStart();
    }
};

// The log is cleared between stages, so each comparison covers just the entries of its own stage.
// Frames here last 0.02 s, which makes 50 of them one second.
TEST_F(MissionScenarioTest, CourseFromTheObjectiveScreenToTheStatistics) {
    LoggedListener* a = Listener("A");
    // B hangs under A rather than beside it, so the expected order also covers nested listeners.
    Listener("B", &a->gameObject());
    Listener("Hidden")->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(objectiveScreen->title, "Morning Patrol");
    EXPECT_EQ(objectiveScreen->description, "Six raiders.");
    EXPECT_EQ(pauseMenu->title, "Morning Patrol");
    EXPECT_EQ(MissionLog(), Log{"objective.show"});
    Frames(25);
    EXPECT_EQ(timer->value(), 0) << "the clock waits for the start";
    EXPECT_EQ(player->plane.get(), nullptr);

    MissionLog().clear();
    PressStart();
    EXPECT_TRUE(scenario->missionStarded());
    EXPECT_EQ(MissionLog(), (Log{"A.started", "B.started", "hud.show"}))
        << "listeners in hierarchy order, inactive ones skipped, then the plane";
    ASSERT_NE(playerPlane(), nullptr);
    EXPECT_EQ(playerPlane()->id, Player::id);

    // Starting from 100 tells adding from overwriting: one second of play must give 101, not 1.
    Game::setTime(100);
    Frames(50); // one second of play
    MissionLog().clear();
    objective->Complete();
    EXPECT_EQ(HudMessages(), Log{"Mission completed"});
    EXPECT_TRUE(scenario->missionCompleted());
    EXPECT_TRUE(timer->pause);
    EXPECT_NEAR(timer->value(), 1.0f, 1e-4f);
    EXPECT_NEAR(Game::time(), 101.0f, 1e-3f);
    EXPECT_EQ(MissionLog(), (Log{"A.finished", "B.finished"}));

    // Frames since the end add up: 144 are 2.88 s, 147 are 2.94 s and 152 are 3.04 s. The theme is
    // therefore set between the first two marks, and the statistics follow between the last two.
    Frames(144); // 2.88 s after the end
    EXPECT_FALSE(engine::RunReport::fields().contains("theme"));
    Frames(3);
    EXPECT_EQ(engine::RunReport::fields()["theme"], "victory");
    EXPECT_EQ(MissionLog(), (Log{"A.finished", "B.finished"})) << "nothing else before 3 s";
    Frames(5);
    EXPECT_EQ(MissionLog(), (Log{"A.finished", "B.finished", "statistics.show won", "finished"}));
    Frames(50);
    EXPECT_NEAR(timer->value(), 1.0f, 1e-4f) << "the clock stays stopped";
}

// The letters in ends are applied from left to right, and won is the result the first of them
// decides.
struct EndsCase {
    const char* name;
    const char* ends; // 'c' objective completed, 'f' failed, 'p' the plane destroyed
    bool won;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const EndsCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstEndTest : public MissionScenarioTest, public ::testing::WithParamInterface<EndsCase> {};

// Both ends arrive with no frame between them. Ten frames of 0.02 s give 0.2 s of play, so a
// second end that counted would bring the total to 0.4 and add another HUD message. The 160 frames
// afterwards are 3.2 s, enough to pass the 3 s wait and catch a doubled "finished".
TEST_P(FirstEndTest, OnlyTheFirstEndCounts) {
    StartMission();
    Game::setTime(0);
    Frames(10);
    for (const char* end = GetParam().ends; *end; ++end) {
        if (*end == 'c') objective->Complete();
        if (*end == 'f') objective->Fail();
        if (*end == 'p') playerPlane()->Destroy();
    }
    EXPECT_EQ(scenario->missionCompleted(), GetParam().won);
    EXPECT_NEAR(Game::time(), 0.2f, 1e-4f) << "the mission's time is added once";
    EXPECT_EQ(HudMessages().size(), 1u);
    Frames(160);
    EXPECT_EQ(std::count(MissionLog().begin(), MissionLog().end(), "finished"), 1);
    EXPECT_TRUE(Has(std::string("statistics.show ") + (GetParam().won ? "won" : "lost")));
}

INSTANTIATE_TEST_SUITE_P(Orders, FirstEndTest,
                         ::testing::Values(EndsCase{"CompletedThenPlaneDestroyed", "cp", true},
                                           EndsCase{"PlaneDestroyedThenCompleted", "pc", false},
                                           EndsCase{"FailedThenCompleted", "fc", false},
                                           EndsCase{"CompletedTwiceByAPooledTarget", "cc", true}),
                         [](const ::testing::TestParamInfo<EndsCase>& info) {
                             // GoogleTest uses this as part of the test's name, so case names must
                             // be unique and hold no spaces.
                             return std::string(info.param.name);
                         });

TEST_F(MissionScenarioTest, LosingThePlaneFailsTheMission) {
    StartMission();
    playerPlane()->Destroy();
    EXPECT_EQ(HudMessages(), Log{"Mission failed"});
    EXPECT_FALSE(scenario->missionCompleted());
    Frames(160);
    EXPECT_EQ(engine::RunReport::fields()["theme"], "defeat");
    EXPECT_TRUE(Has("statistics.show lost"));
}

TEST_F(MissionScenarioTest, ResumingShowsThePauseMenuOnlyWhileTheMissionRuns) {
    // Goes away and comes back, then runs a frame before reading the flag. The double never lowers
    // shownNow by itself, so true may also mean the menu was still up from before.
    auto resume = [&] {
        AwayFor(1);
        Frame();
        return pauseMenu->shownNow;
    };
    Frames(1);
    EXPECT_FALSE(resume()) << "behind the objective screen";
    PressStart();
    EXPECT_TRUE(resume()) << "while flying";
    // The flag stays true from the previous resume, so only the emptied log can tell whether
    // Show() was called again.
    MissionLog().clear();
    EXPECT_TRUE(resume());
    EXPECT_FALSE(Has("pause.show")) << "a shown menu is not shown again";
    // Lowered by hand so that the last check can fail if the menu comes up after the end.
    pauseMenu->shownNow = false;
    objective->Complete();
    EXPECT_FALSE(resume()) << "in the 3 s after the end";
}

TEST_F(MissionScenarioTest, MenuButtonOpensThePauseMenu) {
    StartMission();
    MissionLog().clear();
    // Raises the HUD's event directly; no button needs to exist for this.
    hud->onMenuButtonClicked.Raise(*hud);
    EXPECT_EQ(MissionLog(), Log{"pause.show"});
}

TEST_F(MissionScenarioTest, WithoutAPauseMenuTheMenuButtonDoesNothing) {
    // Removed before the first frame, so the scenario has no menu to find when it starts. The
    // fixture's pauseMenu pointer must not be used after this.
    rt.DestroyImmediate(&pauseMenu->gameObject());
    Frames(1);
    EXPECT_TRUE(hud->onMenuButtonClicked.empty());
}

TEST_F(MissionScenarioTest, WithoutAPlayerTheMissionNeverStarts) {
    // As with the menu above, the player goes before the first frame, and the fixture's player
    // pointer is not to be used afterwards.
    rt.DestroyImmediate(&player->gameObject());
    Frames(2);
    EXPECT_EQ(MissionLog(), Log{}) << "no objective screen is shown";
    EXPECT_TRUE(objectiveScreen->onStarted.empty());
}

TEST_F(MissionScenarioTest, ASecondStartPressBringsNoSecondPlane) {
    int planes = 0;
    // Subscribed before the start so that the first plane is counted too; the expected 1 is that
    // plane.
    spawner->onUnitSpawned.Subscribe(nullptr, 1, [&](Target&) { ++planes; });
    StartMission();
    // The qualified call bypasses the double's override and runs the base press directly, as if
    // the button were hit again.
    objectiveScreen->ScenarioObjectiveScreen::PressStart();
    EXPECT_EQ(planes, 1);
}

// Gone is active at the start and switched off during play, so this shows that activity is checked
// again at the end and not remembered from the start.
TEST_F(MissionScenarioTest, TheEndReachesOnlyListenersStillActive) {
    LoggedListener* gone = Listener("Gone");
    Listener("Stays");
    StartMission();
    gone->gameObject().SetActive(false);
    MissionLog().clear();
    objective->Fail();
    EXPECT_EQ(MissionLog(), Log{"Stays.finished"});
}

TEST_F(MissionScenarioTest, LoadedIsRaisedWhenAScenarioIsCreated) {
    std::vector<Scenario*> heard;
    Scenario::onLoaded.Subscribe(nullptr, 99, [&](Scenario& s) { heard.push_back(&s); });
    engine::GameObject* o = Make("Another");
    auto* s = o->AddComponent<MissionScenario>();
    // onLoaded is static and the handler refers to the local vector, so it must be removed before
    // the test returns; a scenario created later would otherwise write through a dead reference.
    // The key 99 has to match the one subscribed.
    Scenario::onLoaded.Unsubscribe(nullptr, 99);
    EXPECT_EQ(heard, std::vector<Scenario*>{s});
}

// Fractions are cut, not rounded: 59.99 stays 00:59, and 75.9 becomes 75 seconds, or 01:15.
// Minutes do not roll over into hours, so 6000 seconds read 100:00.
TEST(ScenarioTimerText, WholeMinutesAndSeconds) {
    const std::pair<float, const char*> cases[] = {{0, "00:00"},      {9.5f, "00:09"},
                                                   {59.99f, "00:59"}, {75.9f, "01:15"},
                                                   {600, "10:00"},    {6000, "100:00"}};
    for (auto [seconds, text] : cases)
        EXPECT_EQ(ScenarioTimer::Format(seconds), text) << seconds;
}

TEST_F(MissionScenarioTest, TimerStandsStillWhileTheGameIsPaused) {
    StartMission();
    Frames(50);
    Game::setPause(true);
    Frames(50);
    Game::setPause(false);
    Frames(51); // the scale set in a frame applies from the next
    // One second before the pause and about one after it make 2. The tolerance of 0.03 allows for
    // one 0.02 s frame at a switch, while a clock running through the pause would read about 3.
    EXPECT_NEAR(timer->value(), 2.0f, 0.03f);
}

} // namespace

// The other scenario kinds: the assault decided by two lists of targets, the credits that
// replace the whole course, and the movement that waits for the mission's start.
#include "MissionFixture.h"
#include "engine/core/FieldCodecs.h"
#include "engine/input/Input.h"
#include "flight/Movement.h"
#include "missions/AssaultScenario.h"
#include "missions/FinalScenario.h"
#include "missions/ScenarioCredits.h"
#include "missions/UnitMovementMissionActivator.h"

#include <algorithm>

namespace {

using Log = std::vector<std::string>;

class AssaultTarget : public Target {
    SKY_COMPONENT(AssaultTarget, Target)
};
SKY_REFLECT(AssaultTarget) {}

class LoggedCredits : public engine::Behaviour, public ScenarioCredits {
    SKY_COMPONENT(LoggedCredits, engine::Behaviour)

public:
    engine::Ref<UIButton> exit;
    void Show() override { MissionLog().push_back("credits.show"); }
    // Gives null when no exit button has been set.
    UIButton* GetExitButton() const override { return exit.get(); }
};
SKY_REFLECT(LoggedCredits) {}

class ScenarioKindsTest : public MissionFixture {
protected:
    void SetUp() override {
        rt.buildList = {"Boot", "MainMenu", "Campaign"};
        // The builder reports success without building anything, so a scene change can be seen in
        // the active scene's name alone.
        rt.SetSceneBuilder([](const std::string&, engine::Runtime&) { return true; });
        MakeScreens();
        MakeMessenger();
    }
    AssaultTarget* NewTarget() {
        auto* t = Make("Target")->AddComponent<AssaultTarget>();
        t->armor.health = 1;
        return t;
    }
};

TEST_F(ScenarioKindsTest, AssaultIsWonThreeSecondsAfterItsLastEnemyTargetFalls) {
    auto* s = MakeScenario<AssaultScenario>();
    AssaultTarget *gun = NewTarget(), *mast = NewTarget(), *town = NewTarget();
    s->enemyTargets = {gun, mast};
    s->playerTargets = {town};
    Warm();
    PressStart();
    gun->Destroy();
    mast->Destroy();
    // The 3 s delay is 150 frames of 0.02 s. This wait stops just short of it, and the ten frames
    // below carry it past.
    Frames(145);
    EXPECT_FALSE(s->finished()) << "the victory comes 3 s later";
    Frames(10);
    EXPECT_TRUE(s->finished());
    EXPECT_TRUE(s->missionCompleted());
    EXPECT_EQ(HudMessages(), Log{"Mission completed"});
    town->Destroy(); // too late: the first end counts
    // Longer than the 3 s delay, so a defeat started by the town's fall would have had time to
    // show. It also lets the statistics screen appear.
    Frames(160);
    EXPECT_NE(std::find(MissionLog().begin(), MissionLog().end(), "statistics.show won"),
              MissionLog().end());
    // A second end would log "finished" again, so the count must stay at one.
    EXPECT_EQ(std::count(MissionLog().begin(), MissionLog().end(), "finished"), 1);
}

TEST_F(ScenarioKindsTest, AssaultIsLostWhenThePlayersTargetsAreGone) {
    auto* s = MakeScenario<AssaultScenario>();
    AssaultTarget *gun = NewTarget(), *town = NewTarget();
    s->enemyTargets = {gun};
    s->playerTargets = {town};
    Warm();
    PressStart();
    town->Destroy();
    // The enemy gun still stands, so only the loss of the town can end the mission. The wait
    // covers both the delay before the end and the statistics screen after it.
    Frames(320);
    EXPECT_TRUE(s->finished());
    EXPECT_FALSE(s->missionCompleted());
    EXPECT_EQ(HudMessages(), Log{"Mission failed"});
    EXPECT_NE(std::find(MissionLog().begin(), MissionLog().end(), "statistics.show lost"),
              MissionLog().end());
}

TEST_F(ScenarioKindsTest, CreditsReplaceTheCourseAndLeadBackToTheCampaignScreen) {
    // The credits exist before Warm, so the scenario can find them when it starts.
    auto* credits = Make("Credits")->AddComponent<LoggedCredits>();
    credits->exit = Make("Exit")->AddComponent<UIButton>();
    auto* s = MakeScenario<FinalScenario>();
    Warm();
    // Comparing the whole log, and not just looking for one entry, also rules out any other screen
    // having been logged.
    EXPECT_EQ(MissionLog(), Log{"credits.show"}) << "no objective screen";
    AwayFor(1);
    Frames(300);
    EXPECT_FALSE(pauseMenu->shownNow) << "no pause menu on resume";
    EXPECT_FALSE(s->missionStarded());
    EXPECT_EQ(player->plane.get(), nullptr) << "no plane";
    EXPECT_EQ(timer->value(), 0);
    credits->exit->OnClicked();
    // The scene is checked after a frame has run, not straight after the click.
    Frame();
    EXPECT_EQ(rt.activeScene().name, "MainMenu");
    EXPECT_EQ(store().GetInt("ShowCampaignAtStart"), 1);
    // Leaving the credits is not the end of a mission, so no "finished" may be logged.
    EXPECT_EQ(std::count(MissionLog().begin(), MissionLog().end(), "finished"), 0);
}

TEST_F(ScenarioKindsTest, CreditsLeaveOnTheBackKey) {
    // No credits object is made here, so the way out by the back key must work without an exit
    // button.
    MakeScenario<FinalScenario>();
    Warm();
    engine::InputEvent down;
    down.type = engine::InputEvent::Type::KeyDown;
    down.key = engine::KeyCode::Escape;
    // The key press is queued by hand, and the frame that follows lets the scenario read it.
    engine::Input::state().Push(down);
    Frame();
    EXPECT_EQ(rt.activeScene().name, "MainMenu");
}

TEST_F(ScenarioKindsTest, AMovementUnderTheScenarioSetsOffAtTheStart) {
    MakeScenario();
    // The column is created as a child of the scenario's object, which is the arrangement this
    // test is about.
    engine::GameObject* column = Make("Column", scenarioObject);
    auto* movement = column->AddComponent<Movement>();
    // Switched off at first, so that being enabled later can only come from the activator.
    movement->setEnabled(false);
    column->AddComponent<UnitMovementMissionActivator>()->movement = movement;
    Warm();
    // Running frames is not enough to set the column off. It has to wait for the start button.
    Frames(5);
    EXPECT_FALSE(movement->enabled());
    PressStart();
    EXPECT_TRUE(movement->enabled());
    objective->Complete();
    EXPECT_TRUE(movement->enabled()) << "the end leaves it going";
}

} // namespace

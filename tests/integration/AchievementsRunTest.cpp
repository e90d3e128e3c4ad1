// Achievements earned in a whole mission and found again after a restart: the shipped mission
// scene, headless, a seeded autopilot run of mission 2 ("Morning Patrol", six raiders) on a save
// folder; the shipped achievements controller, made by the first scenario, completes
// "first_kill" at the first plane down and logs it; then, as after a restart on the same save
// (the store opened afresh, the kept controller gone), the main menu's achievements screen shows
// it completed, with "ace" and "headliner" at six of its fifty; the back key leads back to the
// menu.
#include "../missions/MissionFixture.h"
#include "achievements/AchievementsController.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/store/SqliteStore.h"
#include "missions/MissionLoader.h"
#include "missions/MissionScenario.h"
#include "screens/AchievementsScreen.h"
#include "screens/UIAchievementButtonView.h"
#include "support/TempFolder.h"
#include "tests/support/TestPaths.h"
#include "ui/UIStatesController.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class AchievementsRunTest : public RuntimeFixture {
protected:
    void SetUp() override {
        frameLength = 1.0 / 60;
        engine::Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
        engine::SceneLoader::Install(rt, SKYREEL_DATA_DIR);
        engine::RunReport::Clear();
        engine::RunReport::Set("autoplay", true);
        engine::SetStore(engine::SqliteStore::Open(folder / "save"));
        engine::Log::SetSink([this](const std::string& line) { lines.push_back(line); });
        Scenario::onLoaded.Subscribe(nullptr, 57, [this](Scenario& s) {
            s.onFinished.Subscribe(nullptr, 58, [this](Scenario& f) {
                finished = true;
                auto* mission = dynamic_cast<MissionScenario*>(&f);
                won = mission && mission->missionCompleted();
            });
        });
    }
    void TearDown() override {
        Scenario::onLoaded.Unsubscribe(nullptr, 57);
        engine::Log::SetSink({});
        engine::RunReport::Clear();
        engine::Resources::SetRoots({});
    }
    bool Logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    skyreel_test::TempFolder folder;
    std::vector<std::string> lines;
    bool finished = false;
    bool won = false;
};

TEST_F(AchievementsRunTest, AMissionFlownByTheAutopilotEarnsFirstKillAndTheScreenShowsItAfter) {
    MissionLoader::setMission(1); // mission 2, the first after the tutorial
    ASSERT_TRUE(rt.LoadFirstScene("Campaign"));
    // Its "min" is 195 s; twice that is the autopilot's allowance.
    for (int frame = 0; frame < 60 * 390 && !finished; ++frame)
        Frame();
    ASSERT_TRUE(finished) << "the scenario finished within 390 s";
    AchievementsController* controller = AchievementsController::resourcesReference.get();
    ASSERT_NE(controller, nullptr) << "the first scenario made the shipped controller";
    ASSERT_NE(controller->Get("game.skyreel.first_kill"), nullptr);
    EXPECT_TRUE(controller->Get("game.skyreel.first_kill")->completed());
    EXPECT_TRUE(Logged("Achievement <game.skyreel.first_kill> updated : 1"));
    EXPECT_TRUE(won) << "all six raiders down";
    EXPECT_TRUE(Logged("Achievement <game.skyreel.ace> updated : 1")) << "the fifth plane";
    EXPECT_TRUE(Logged("Achievement <game.skyreel.headliner> updated : 0.12"))
        << "six planes of fifty, stored as the mission finished";

    // A restart on the same save: nothing of the run is kept but what the store holds.
    rt.DestroyImmediate(&controller->gameObject());
    engine::SetStore(nullptr);
    engine::SetStore(engine::SqliteStore::Open(folder / "save"));
    rt.LoadScene("MainMenu");
    Frame();
    Frame();
    auto* screen = rt.FindObjectOfType<AchievementsScreen>();
    ASSERT_NE(screen, nullptr);
    screen->Show();
    Frame();
    UIStatesController* states = UIStatesController::Find();
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(states->stackStates.back().name, "AchievementPages");
    PageController* pages = screen->pageController.get();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->page(), 0);
    auto card = [&](int i) -> UIAchievementButtonView& {
        return *dynamic_cast<UIAchievementButtonView*>(
            pages->buttons[static_cast<size_t>(i)]->view.get());
    };
    EXPECT_TRUE(card(0).isCompleted);
    EXPECT_EQ(card(0).textTitle->text(), "First Kill");
    EXPECT_TRUE(card(0).textTitle->show());
    EXPECT_EQ(card(0).icons->state, 1);
    EXPECT_TRUE(card(1).isCompleted);
    EXPECT_EQ(card(1).textTitle->text(), "Ace");
    EXPECT_FALSE(card(2).isCompleted);
    EXPECT_EQ(card(2).textProgress->text(), "12%");
    EXPECT_EQ(screen->medalsInfo->label->text(), "2/20");

    // The back key (Escape, pressed and released) leads back to the menu.
    engine::InputEvent key;
    key.type = engine::InputEvent::Type::KeyDown;
    key.key = engine::KeyCode::Escape;
    engine::Input::state().Push(key);
    Frame();
    key.type = engine::InputEvent::Type::KeyUp;
    engine::Input::state().Push(key);
    Frame();
    EXPECT_EQ(states->stackStates.back().name, "Main");
    engine::SetStore(nullptr);
}

} // namespace

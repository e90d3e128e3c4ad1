// The whole game as a player goes through it, headless, on the real scenes and with keys: from
// the first scene to the main menu, the campaign's first reel, mission 2's objective card, a
// flight the autopilot flies, the statistics, and on to mission 3; a plane the medals have just
// paid for offered once; the back key on every full-screen screen of the menu; the reel and the
// plane chosen kept for the next start of the game.
#include "core/Game.h"
#include "crews/PlayerAutoPilot.h"
#include "engine/core/Application.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/RunReport.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "missions/CampaignData.h"
#include "missions/MissionLoader.h"
#include "missions/MissionScenario.h"
#include "player/AirplaneData.h"
#include "player/Player.h"
#include "screens/CampaignScreen.h"
#include "screens/InfoDialog.h"
#include "screens/MissionStatistics.h"
#include "screens/NewPlaneDialog.h"
#include "screens/ObjectiveScreen.h"
#include "screens/PlayerPlaneSelector.h"
#include "support/RuntimeFixture.h"
#include "tests/support/TestPaths.h"
#include "ui/PageController.h"
#include "ui/UIStatesController.h"

#include <gtest/gtest.h>

namespace {

using engine::InputEvent;
using engine::KeyCode;
using Status = MissionData::Status;

const std::string FLOW = std::string(SKYREEL_TEST_DATA_DIR) + "/flow";
const std::string TEST_MISSION = std::string(SKYREEL_TEST_DATA_DIR) + "/mission";

class GameFlowTest : public RuntimeFixture {
protected:
    void SetUp() override {
        frameLength = 1.0 / 60;
        engine::Application::ResetForTests();
        engine::Resources::SetRoots({FLOW, TEST_MISSION, SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
        engine::SceneLoader::Install(rt, SKYREEL_DATA_DIR);
        // The autopilot flies every mission once the player has pressed start.
        engine::RunReport::Set("autoplay", true);
        // In the mission scene the autopilot leaves the objective card's start to the player.
        rt.sceneLoaded.Subscribe(nullptr, 41, [this](const std::string& name, int) {
            loads.push_back(name);
            for (PlayerAutoPilot* pilot : rt.FindObjectsOfType<PlayerAutoPilot>())
                pilot->pressesStart = false;
        });
    }
    void TearDown() override {
        rt.sceneLoaded.Unsubscribe(nullptr, 41);
        engine::RunReport::Clear();
        engine::Resources::SetRoots({});
        engine::Application::ResetForTests();
    }

    // The game from its first scene to the main menu.
    void Boot() {
        loads.clear();
        ASSERT_TRUE(rt.LoadFirstScene("Boot"));
        for (int i = 0; i < 10 && Scene() != "MainMenu"; ++i)
            Frame();
        Frames(2);
        ASSERT_EQ(Scene(), "MainMenu");
    }
    std::string Scene() const { return rt.activeScene().name; }
    static std::string State() {
        UIStatesController* s = UIStatesController::Find();
        return s && !s->stackStates.empty() ? s->stackStates.back().name : "";
    }
    void Key(KeyCode key, InputEvent::Type type) {
        InputEvent e;
        e.type = type;
        e.key = key;
        engine::Input::state().Push(e);
        Frame();
    }
    // A key pressed and released in frames of their own, then a frame for what it opened.
    void Tap(KeyCode key) {
        Key(key, InputEvent::Type::KeyDown);
        Key(key, InputEvent::Type::KeyUp);
        Frame();
    }
    // Frames until the scene named is running (a scene switch happens at a frame's end).
    void UntilScene(const std::string& name) {
        for (int i = 0; i < 10 && Scene() != name; ++i)
            Frame();
        Frames(2);
        ASSERT_EQ(Scene(), name);
    }
    // The autopilot flies from the objective card's start to the statistics screen.
    MissionStatistics* FlyToTheStatistics() {
        MissionStatistics* screen = rt.FindObjectOfType<MissionStatistics>();
        EXPECT_NE(screen, nullptr) << "the mission scene has the statistics screen";
        if (!screen) return nullptr;
        for (int frame = 0; frame < 60 * 120 && !screen->shown(); ++frame)
            Frame();
        EXPECT_TRUE(screen->shown()) << "the mission ended within two minutes";
        Frames(2);
        return screen;
    }
    static CampaignData* Campaign() { return CampaignData::Find(); }

    std::vector<std::string> loads;
};

TEST_F(GameFlowTest, FromBootThroughMissionTwoToTheNextMission) {
    Boot();
    EXPECT_EQ(loads.front(), "Boot");
    EXPECT_EQ(State(), "Main");
    Tap(KeyCode::Return); // the big Campaign button
    EXPECT_EQ(State(), "Campaign");
    ASSERT_NE(rt.FindObjectOfType<CampaignScreen>(), nullptr);
    EXPECT_EQ(rt.FindObjectOfType<CampaignScreen>()->pageTitle->text(), "Reel One");

    Tap(KeyCode::Alpha2); // the second film frame
    UntilScene("Campaign");
    EXPECT_EQ(loads, (std::vector<std::string>{"Boot", "MainMenu", "Campaign"}));
    EXPECT_EQ(MissionLoader::mission(), 1);
    ObjectiveScreen* card = ObjectiveScreen::Find();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(State(), "ObjectiveScreen");
    EXPECT_EQ(card->titleLabel->text(), "Test Raid");
    Tap(KeyCode::Return); // Start
    EXPECT_FALSE(card->waitingForStart());

    MissionStatistics* screen = FlyToTheStatistics();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(State(), "Statistics");
    EXPECT_EQ(screen->title->text(), "VICTORY");
    MissionData* record = Campaign()->record(1);
    ASSERT_NE(record, nullptr);
    EXPECT_GE(record->status(), Status::Done) << "the win is stored";
    EXPECT_EQ(record->highscore(), Player::Find()->score());
    EXPECT_TRUE(Campaign()->record(2)->open()) << "and opened mission 3";
    EXPECT_FALSE(screen->nextButton->disable());

    Tap(KeyCode::Return); // next is the default
    UntilScene("Campaign");
    EXPECT_EQ(MissionLoader::mission(), 2);
    ASSERT_NE(ObjectiveScreen::Find(), nullptr);
    EXPECT_EQ(ObjectiveScreen::Find()->titleLabel->text(), "Test Sweep");
    EXPECT_EQ(State(), "ObjectiveScreen");
}

TEST_F(GameFlowTest, AGameControllerAloneTakesThePlayerIntoMissionTwoAndStartsIt) {
    Boot();
    InputEvent connect;
    connect.type = InputEvent::Type::PadConnected;
    connect.connected = true;
    engine::Input::state().Push(connect);
    auto pad = [&](engine::PadButton b) {
        InputEvent e;
        e.type = InputEvent::Type::PadButtonDown;
        e.button = b;
        engine::Input::state().Push(e);
        Frame();
        e.type = InputEvent::Type::PadButtonUp;
        engine::Input::state().Push(e);
        Frame();
        Frame();
    };
    pad(engine::PadButton::South); // the cursor starts on Campaign
    ASSERT_EQ(State(), "Campaign");
    pad(engine::PadButton::DpadRight); // from mission 1's frame to mission 2's
    pad(engine::PadButton::South);
    UntilScene("Campaign");
    EXPECT_EQ(MissionLoader::mission(), 1);
    ASSERT_NE(ObjectiveScreen::Find(), nullptr);
    EXPECT_TRUE(ObjectiveScreen::Find()->waitingForStart());
    pad(engine::PadButton::South); // Start
    EXPECT_FALSE(ObjectiveScreen::Find()->waitingForStart());
    EXPECT_EQ(State(), "HUD");
}

TEST_F(GameFlowTest, APlaneNewlyPaidForIsOfferedOnceAndTakenWhenAccepted) {
    Boot();
    // Four medals already: one more pays for the Magpie (5).
    Campaign()->record(0)->UpdateStatus(Status::Awesome);
    Campaign()->record(2)->UpdateStatus(Status::Good);
    ASSERT_EQ(AirplaneData::Find()->airplaneList[1].price, 5);
    ASSERT_EQ(Player::planeType(), 0);
    MissionLoader::setMission(1);
    Game::LoadLevel(Game::CAMPAIGN_SCENE);
    UntilScene("Campaign");
    Tap(KeyCode::Return);
    ASSERT_NE(FlyToTheStatistics(), nullptr);
    ASSERT_GE(Player::medalCount(), 5);
    EXPECT_EQ(State(), "NewPlaneDialog") << "the offer comes before the statistics";
    NewPlaneDialog* dialog = rt.FindObjectOfType<NewPlaneDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title->text(), "Magpie");
    Tap(KeyCode::Return); // "Fly it"
    EXPECT_EQ(State(), "Statistics");
    EXPECT_EQ(Player::planeType(), 1);
    EXPECT_EQ(AirplaneData::GetPlaneState(1), 1);

    Tap(KeyCode::R); // restart: the same mission, won again
    UntilScene("Campaign");
    Tap(KeyCode::Return);
    ASSERT_NE(FlyToTheStatistics(), nullptr);
    EXPECT_EQ(State(), "Statistics") << "the Magpie was offered once";
}

TEST_F(GameFlowTest, TheBackKeyLeavesEveryScreenOfTheMenuAndQuitsFromItsHome) {
    Boot();
    const std::pair<KeyCode, const char*> screens[] = {
        {KeyCode::Return, "Campaign"}, {KeyCode::H, "Hangar"}, {KeyCode::R, "RateDialog"}};
    for (auto [key, state] : screens) {
        SCOPED_TRACE(state);
        Tap(key);
        ASSERT_EQ(State(), state);
        Tap(KeyCode::Escape);
        EXPECT_EQ(State(), "Main");
        EXPECT_FALSE(engine::Application::quitRequested());
    }
    // A controller's Back is the back key too.
    Tap(KeyCode::H);
    InputEvent pad;
    pad.type = InputEvent::Type::PadConnected;
    pad.connected = true;
    engine::Input::state().Push(pad);
    pad.type = InputEvent::Type::PadButtonDown;
    pad.button = engine::PadButton::Back;
    engine::Input::state().Push(pad);
    Frame();
    pad.type = InputEvent::Type::PadButtonUp;
    engine::Input::state().Push(pad);
    Frames(2);
    EXPECT_EQ(State(), "Main");
    Tap(KeyCode::Escape);
    EXPECT_TRUE(engine::Application::quitRequested()) << "from the menu's home it quits";
}

TEST_F(GameFlowTest, TheNumberKeysOpenAnAchievementCardsDialogAndTheBackKeyClosesIt) {
    Boot();
    Tap(KeyCode::T);
    ASSERT_EQ(State(), "AchievementPages");
    // The cards go down the left column, then the right: 3 is the left column's third, 0 the
    // right column's last.
    const std::pair<KeyCode, const char*> cards[] = {{KeyCode::Alpha3, "Headliner"},
                                                     {KeyCode::Alpha0, "Strike!"}};
    for (auto [key, title] : cards) {
        SCOPED_TRACE(title);
        Tap(key);
        InfoDialog* dialog = rt.FindObjectOfType<InfoDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->show());
        EXPECT_EQ(dialog->titleText->text(), title);
        Tap(KeyCode::Escape);
        Frames(30); // its closing steps
        EXPECT_FALSE(dialog->show());
        EXPECT_EQ(State(), "AchievementPages") << "the back key closes only the dialog";
    }
}

TEST_F(GameFlowTest, TheReelAndThePlaneChosenAreThereAtTheNextStart) {
    Boot();
    Campaign()->record(0)->UpdateStatus(Status::Awesome);
    Campaign()->record(1)->UpdateStatus(Status::Good); // four medals: the Magpie is affordable
    Boot();                                            // the menu counts them at its start
    Tap(KeyCode::H);
    ASSERT_EQ(State(), "Hangar");
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Player::planeType(), 0) << "four medals do not pay for the Magpie";
    Campaign()->record(2)->UpdateStatus(Status::Good);
    Tap(KeyCode::Escape);
    Boot();
    Tap(KeyCode::H);
    auto* selector = rt.FindObjectOfType<PlayerPlaneSelector>();
    ASSERT_NE(selector, nullptr);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Player::planeType(), 1) << "five medals do";
    Tap(KeyCode::Escape);
    Tap(KeyCode::Return);
    Tap(KeyCode::RightArrow);
    auto* pages = rt.FindObjectOfType<PageController>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->page(), 1);
    EXPECT_EQ(rt.FindObjectOfType<CampaignScreen>()->pageTitle->text(), "Reel Two");

    Boot(); // the game started again
    EXPECT_EQ(Player::planeType(), 1);
    Tap(KeyCode::Return);
    EXPECT_EQ(rt.FindObjectOfType<PageController>()->page(), 1) << "the reel looked at last";
    EXPECT_EQ(rt.FindObjectOfType<CampaignScreen>()->pageTitle->text(), "Reel Two");
    Tap(KeyCode::Escape);
    Tap(KeyCode::H);
    selector = rt.FindObjectOfType<PlayerPlaneSelector>();
    EXPECT_EQ(selector->modelIndex, 1) << "the hangar opens on the plane flown";
    EXPECT_EQ(selector->info->text(), "Flying");
}

} // namespace

// The mission scene's screens driven as a player drives them, headless, with keys, a game
// controller and the mouse: the objective card starts the mission and the HUD comes up; the
// pause menu freezes the flight and resumes it, restarts the mission or leaves for the
// campaign screen; the back key answers on every full-screen screen.
#include "../missions/MissionFixture.h"
#include "core/Game.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "missions/MissionGhost.h"
#include "missions/MissionLoader.h"
#include "screens/HUD.h"
#include "screens/MainMenu.h"
#include "screens/ObjectiveScreen.h"
#include "screens/PauseMenu.h"
#include "tests/support/TestPaths.h"
#include "ui/UIStatesController.h"

#include <gtest/gtest.h>

namespace {

using engine::InputEvent;

const std::string TEST_MISSION = std::string(SKYREEL_TEST_DATA_DIR) + "/mission";

class MissionScreensTest : public RuntimeFixture {
protected:
    void SetUp() override {
        // At a sixtieth of a second a frame, the frame counts below read as time: Frames(30) is
        // half a second, Frames(60) a second.
        frameLength = 1.0 / 60;
        // The test's folder comes first, so that stored mission 0 is its "Test Patrol", the title
        // the tests expect; the scenes and the rest come from the game's own folders.
        engine::Resources::SetRoots({TEST_MISSION, SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
        engine::SceneLoader::Install(rt, SKYREEL_DATA_DIR);
        // The handler captures this fixture, so TearDown has to remove it under the same key, 31.
        // It notes the name of each scene loaded, and the tests read the last one.
        rt.sceneLoaded.Subscribe(nullptr, 31,
                                 [this](const std::string& name, int) { loads.push_back(name); });
        // The number is set before the scene loads, because the loader makes its scenario from it
        // in the scene's first frame, which the Frame below runs.
        MissionLoader::setMission(0);
        ASSERT_TRUE(rt.LoadFirstScene("Campaign"));
        Frame();
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so the tests may use
        // Card() at once without a null check.
        ASSERT_NE(Card(), nullptr);
    }
    void TearDown() override {
        rt.sceneLoaded.Unsubscribe(nullptr, 31);
        engine::Resources::SetRoots({});
    }
    // These look the screen up on each call. A restart or a leave replaces the scene's objects, so
    // call them again after a load instead of keeping the pointer.
    static ObjectiveScreen* Card() { return ObjectiveScreen::Find(); }
    static HUD* Hud() { return HUD::Find(); }
    static PauseMenu* Pause() { return PauseMenu::Find(); }
    // The name on top of the state stack, or an empty string without a controller or with an empty
    // stack, so that a comparison fails instead of reading a missing element.
    static std::string State() {
        UIStatesController* s = UIStatesController::Find();
        return s && !s->stackStates.empty() ? s->stackStates.back().name : "";
    }
    void Push(InputEvent e) { engine::Input::state().Push(e); }
    // A press and a release in frames of their own.
    void Tap(engine::KeyCode key) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = key;
        Push(e);
        Frame();
        e.type = InputEvent::Type::KeyUp;
        Push(e);
        Frame();
    }
    void Tap(engine::PadButton button) {
        // The pad is announced ahead of the press on each tap, so a test can go from keys to the
        // controller without any setup of its own.
        InputEvent c;
        c.type = InputEvent::Type::PadConnected;
        c.connected = true;
        Push(c);
        InputEvent e;
        e.type = InputEvent::Type::PadButtonDown;
        e.button = button;
        Push(e);
        Frame();
        e.type = InputEvent::Type::PadButtonUp;
        Push(e);
        Frame();
    }
    // A click of the mouse at the element's centre (the UI camera shows one unit a pixel).
    void Click(const UIElement& element) {
        InputEvent e;
        // UI units have their origin at the middle of the window, mouse positions at its corner:
        // an element at (-100, 50) is clicked at (468, 370).
        e.position =
            engine::Vec2(element.position().x, element.position().y) + engine::Vec2(568, 320);
        e.type = InputEvent::Type::MouseMove;
        Push(e);
        e.type = InputEvent::Type::MouseDown;
        Push(e);
        Frame();
        // The event keeps its position, so the release falls on the point of the press even if the
        // element has moved in the frame between.
        e.type = InputEvent::Type::MouseUp;
        Push(e);
        Frame();
    }
    // Starts the mission with Return and flies until the plane is in.
    void Start() {
        Tap(engine::KeyCode::Return);
        // Waits at most 60 frames, one second, and stops as soon as the HUD shows. The ASSERT
        // below ends this helper, not the test that called it.
        for (int i = 0; i < 60 && !Hud()->show(); ++i)
            Frame();
        ASSERT_TRUE(Hud()->show()) << "the plane came in and the HUD with it";
    }
    std::vector<std::string> loads;
};

TEST_F(MissionScreensTest, TheObjectiveCardStartsTheMissionAndTheHUDComesUp) {
    EXPECT_EQ(State(), "ObjectiveScreen");
    EXPECT_TRUE(Card()->waitingForStart());
    EXPECT_EQ(Card()->titleLabel->text(), "Test Patrol");
    EXPECT_FALSE(Hud()->show());
    EXPECT_EQ(Player::Find()->plane.get(), nullptr) << "nothing flies before the start";
    Start();
    EXPECT_EQ(State(), "HUD");
    EXPECT_FALSE(Card()->waitingForStart());
    EXPECT_NE(Player::Find()->plane.get(), nullptr);
    EXPECT_EQ(Hud()->infoBar->textLabel->text(), "000000") << "six digits from the start";
}

TEST_F(MissionScreensTest, InFlightNothingOfTheOtherScreensIsDrawn) {
    Start();
    UIStatesController* states = UIStatesController::Find();
    ASSERT_NE(states, nullptr);
    // The top state lists its controllers by their index in states->controllers, hence the
    // comparison with k. This refers into the stack itself, so no frame may run while it is in
    // use.
    const std::vector<int>& shown = states->stackStates.back().indexes;
    for (size_t k = 0; k < states->controllers.size(); ++k) {
        UIController* c = states->controllers[k].get();
        // Empty slots and controllers without a view have nothing to draw, and those of the
        // current state are meant to be seen.
        if (!c || !c->view.get() || std::count(shown.begin(), shown.end(), int(k))) continue;
        SCOPED_TRACE(c->gameObject().name());
        for (engine::Renderer* r :
             c->view->gameObject().GetComponentsInChildren<engine::Renderer>(true))
            EXPECT_NE(r->gameObject().layer(), UIElement::UI_LAYER)
                << r->gameObject().name() << " is drawn over the flight";
    }
}

TEST_F(MissionScreensTest, TheStartButtonTakesAClick) {
    Click(*Card()->startButton);
    for (int i = 0; i < 60 && !Hud()->show(); ++i)
        Frame();
    EXPECT_TRUE(Hud()->show()) << "by the mouse";
}

TEST_F(MissionScreensTest, PauseFreezesTheFlightAndResumeGivesItBack) {
    Start();
    Tap(engine::KeyCode::Escape);
    ASSERT_TRUE(Pause()->shown()) << "the back key on the HUD";
    EXPECT_EQ(State(), "PauseMenu");
    EXPECT_FALSE(Hud()->show());
    EXPECT_EQ(Pause()->title->text(), "Test Patrol");
    const float frozen = engine::Time::time();
    Frames(30);
    // Exact equality is meant: over half a second of frames the game clock must not gain even a
    // rounding error.
    EXPECT_EQ(engine::Time::time(), frozen);
    Tap(engine::KeyCode::Return); // resume is the default
    EXPECT_FALSE(Pause()->shown());
    EXPECT_TRUE(Hud()->show());
    Frames(2);
    EXPECT_GT(engine::Time::time(), frozen);

    Tap(engine::PadButton::Start); // the controller's Start opens it ...
    ASSERT_TRUE(Pause()->shown());
    Tap(engine::PadButton::Start); // ... and resumes
    EXPECT_FALSE(Pause()->shown());
    Click(*Hud()->menuButton); // the menu button, clicked
    ASSERT_TRUE(Pause()->shown());
    Tap(engine::PadButton::Back); // the controller's Back closes it, as Escape does
    EXPECT_FALSE(Pause()->shown());
    // After three pauses, each opened and closed by another input, the time scale must be back at
    // 1.
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(MissionScreensTest, GInThePauseMenuSwitchesTheGhostOffAndOn) {
    Start();
    Tap(engine::KeyCode::Escape);
    ASSERT_EQ(State(), PauseMenu::STATE);
    ASSERT_NE(Pause()->ghostLabel.get(), nullptr);
    EXPECT_EQ(Pause()->ghostLabel->text(), PauseMenu::GHOST_ON);
    Tap(engine::KeyCode::G);
    EXPECT_EQ(Pause()->ghostLabel->text(), PauseMenu::GHOST_OFF);
    EXPECT_FALSE(MissionGhost::enabled());
    EXPECT_EQ(State(), PauseMenu::STATE) << "the switch leaves the menu open";
    // The second tap also puts the static switch back on, as the test found it.
    Tap(engine::KeyCode::G);
    EXPECT_TRUE(MissionGhost::enabled());
}

TEST_F(MissionScreensTest, RestartReloadsTheSameMissionOnItsObjectiveCard) {
    Start();
    Tap(engine::KeyCode::Escape);
    Click(*Pause()->restartButton);
    Frame();
    EXPECT_EQ(loads.back(), "Campaign");
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the unloaded menu let time run again";
    ASSERT_NE(Card(), nullptr);
    // Start() had dismissed the card, so a card waiting again shows the mission was set up afresh;
    // "Campaign" is also the scene that SetUp loaded.
    EXPECT_TRUE(Card()->waitingForStart());
    EXPECT_EQ(Card()->titleLabel->text(), "Test Patrol");
}

TEST_F(MissionScreensTest, MissionsLeavesForTheCampaignScreen) {
    Start();
    Tap(engine::KeyCode::Escape);
    Tap(engine::KeyCode::M);
    Frames(2);
    EXPECT_EQ(loads.back(), "MainMenu");
    // "Campaign" here is a UI state of the MainMenu scene, not the mission scene of the same name
    // that appears in loads.
    EXPECT_EQ(State(), "Campaign") << "the menu opens on the campaign screen";
    EXPECT_FALSE(MainMenu::showCampaignAtStart()) << "and only this once";
}

TEST_F(MissionScreensTest, TheObjectiveCardsBackKeyLeavesTheMissionUnstarted) {
    Tap(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(loads.back(), "MainMenu");
    EXPECT_EQ(State(), "Campaign");
}

TEST_F(MissionScreensTest, KeysFadeTheFlightButtonsAndAClickBringsThemBack) {
    Click(*Card()->startButton); // started by the mouse: the buttons stay
    Frames(30);
    ASSERT_TRUE(Hud()->show());
    // Reads the first MeshEditor under the fire button anew on each call, so the same lambda
    // serves before and after each fade.
    auto alpha = [&] {
        return Hud()->fireButton->gameObject().GetComponentInChildren<MeshEditor>()->alpha();
    };
    EXPECT_FLOAT_EQ(alpha(), 1);
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = engine::KeyCode::W;
    // W stays down through the whole second, since its release is pushed after the faded value is
    // checked.
    Push(e);
    Frames(60);
    EXPECT_FLOAT_EQ(alpha(), 0.15f);
    // The key's release is queued ahead of the mouse press, so W is no longer held when the press
    // is handled in the same frame.
    e.type = InputEvent::Type::KeyUp;
    Push(e);
    e.type = InputEvent::Type::MouseDown;
    e.position = engine::Vec2(568, 320);
    Push(e);
    Frames(60);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

} // namespace

// The screens of a mission besides the HUD: the objective card that starts it, the pause menu
// that freezes it, the spawn screen, the tutorial's overlay and the loading reel.
#include "ScreensFixture.h"
#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "missions/MissionGhost.h"
#include "missions/MissionScenario.h"
#include "screens/LoadingScreen.h"
#include "screens/MainMenu.h"
#include "screens/ObjectiveScreen.h"
#include "screens/PauseMenu.h"
#include "screens/SpawnScreen.h"
#include "screens/TutorialScreen.h"
#include "spawning/PlayerSpawnWithDelay.h"
#include "ui/UIAnimationClip.h"
#include "ui/UIIndicator.h"
#include "ui/UIView.h"

namespace {

// Keeps nothing but the playing flag: the tutorial test asks which hints are on, not how often
// they were started.
class HintClip : public UIAnimationClip {
    SKY_COMPONENT(HintClip, UIAnimationClip)
    void Play() override { isPlaying = true; }
    void Stop() override { isPlaying = false; }
};

// Opens the pause menu on the release of Escape, in its own update: what the HUD does.
class MenuOpener : public engine::Behaviour {
    SKY_COMPONENT(MenuOpener, engine::Behaviour)
    void Update() override {
        // Acts on the release, not the press. With no menu in the scene Find gives null and the
        // key does nothing.
        if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
            if (ScenarioPauseMenu* m = ScenarioPauseMenu::Find()) m->Show();
    }
};

} // namespace

// Both registrations stand at global scope, between the two halves of the unnamed namespace, and
// list no fields.
SKY_REFLECT(HintClip) {}
SKY_REFLECT(MenuOpener) {}

namespace {

using engine::GameObject;

// Shared by all the tests here. It adds makers for the tagged screens, each a controller on its
// own object with the widgets under a view, and a list of the scenes that were asked for.
class InMissionScreensTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Replaces the building of scenes: the name is noted, nothing is built and success is
        // reported. A test can leave a mission and check where it went without loading any
        // content.
        rt.SetSceneBuilder([this](const std::string& name, engine::Runtime&) {
            loaded.push_back(name);
            return true;
        });
    }
    // The caller must still put the card into the states with States and run a frame; until then
    // it is only built. The same goes for MakePause.
    ObjectiveScreen* MakeObjective() {
        GameObject* o = Make("Objective");
        o->setTag(ObjectiveScreen::TAG);
        UIContainer* view = View("Card", o);
        GameObject* v = &view->gameObject();
        auto* info = Add<ObjectiveInfo>(Make("Info", v), [&](ObjectiveInfo& i) {
            GameObject* picture = Make("Picture", v);
            picture->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
                std::make_shared<engine::Material>());
            i.imageView = picture->AddComponent<UIView>();
            i.descriptionLabel = Label("Description", v);
        });
        return Add<ObjectiveScreen>(o, [&](ObjectiveScreen& s) {
            s.view = view;
            s.objectiveInfo = info;
            s.titleLabel = Label("Title", v);
            s.startButton = Button("Start", v);
        });
    }
    PauseMenu* MakePause() {
        GameObject* o = Make("Pause");
        o->setTag(PauseMenu::TAG);
        UIContainer* view = View("Card", o);
        GameObject* v = &view->gameObject();
        return Add<PauseMenu>(o, [&](PauseMenu& p) {
            p.view = view;
            p.title = Label("Title", v);
            p.descriptionLabel = Label("Description", v);
            p.missionsButton = Button("Missions", v);
            p.restartButton = Button("Restart", v);
            p.resumeButton = Button("Resume", v);
            p.ghostButton = Button("Ghost", v);
            p.ghostLabel = Label("GhostLabel", v);
        });
    }
    // A bare controller with a view and no behaviour of its own, enough for the states to show and
    // hide.
    UIController* MakeScreen(const std::string& name) {
        auto* c = Make(name)->AddComponent<UIController>();
        c->view = View(name + "View");
        return c;
    }
    std::vector<std::string> loaded;
};

TEST_F(InMissionScreensTest, TheObjectiveCardShowsTheMissionAndItsStartRaisesOnStarted) {
    ObjectiveScreen* card = MakeObjective();
    UIController* hud = MakeScreen("HUD");
    UIStatesController* states = States({{"ObjectiveScreen", card}, {"HUD", hud}});
    Frame();
    EXPECT_EQ(ObjectiveScreen::Find(), card);
    ScenarioObjectiveScreen* asked = ScenarioObjectiveScreen::Find();
    ASSERT_EQ(asked, card) << "the missions find it by its tag";
    // The texts and picture are handed over before Show, as the card must take them while still
    // hidden.
    asked->setTitle("Morning Patrol");
    asked->setDescription("Six raiders over the meadow.");
    auto picture = engine::Texture::Solid(engine::Color{1, 0, 0, 1});
    asked->setImage(picture);
    // The card waits only while it is shown. The autopilot could otherwise press start on a
    // mission that has not offered its card yet.
    EXPECT_FALSE(card->waitingForStart());
    asked->Show();
    EXPECT_EQ(Names(*states).back(), "ObjectiveScreen");
    EXPECT_TRUE(card->waitingForStart());
    EXPECT_EQ(card->titleLabel->text(), "Morning Patrol");
    EXPECT_EQ(card->objectiveInfo->descriptionLabel->text(), "Six raiders over the meadow.");
    EXPECT_EQ(card->objectiveInfo->imageView->texture(), picture);

    int started = 0;
    card->onStarted.Subscribe(nullptr, 5, [&](ScenarioObjectiveScreen&) { ++started; });
    // The click raises the event and leaves the card up; hiding it is left to whoever moves the
    // states on.
    card->startButton->OnClicked();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(card->waitingForStart()) << "the card waits for the states to move on";
    // The card is still shown, so a second press raises the event again. A listener has to expect
    // more than one.
    card->PressStart(); // the autopilot's press goes the same way
    EXPECT_EQ(started, 2);
    // Moving the states on hides the card, and that ends the waiting.
    states->Show("HUD");
    EXPECT_FALSE(card->waitingForStart());
}

TEST_F(InMissionScreensTest, TheObjectiveCardsBackKeyLeavesForTheCampaignScreen) {
    ObjectiveScreen* card = MakeObjective();
    States({{"ObjectiveScreen", card}});
    Frame();
    card->Show();
    BackKey();
    // Leaving takes two things: the flag that tells the main menu which screen to open with, and
    // the load of the menu scene itself.
    EXPECT_TRUE(MainMenu::showCampaignAtStart());
    EXPECT_EQ(loaded, (std::vector<std::string>{"MainMenu"}));
}

// Each test starts with the menu open over the HUD and one frame run, so the game is already
// frozen. Tests that need it closed call Back first.
class PauseMenuTest : public InMissionScreensTest {
protected:
    void SetUp() override {
        InMissionScreensTest::SetUp();
        // Made first, so it updates before the menu (creation order), as the HUD does; off
        // unless a test wants it.
        opener = Make("Opener")->AddComponent<MenuOpener>();
        opener->setEnabled(false);
        menu = MakePause();
        hud = MakeScreen("HUD");
        states = States({{"HUD", hud}, {"PauseMenu", menu}});
        Frame();
        // The HUD is named before the menu so that closing the menu has a state to return to.
        states->Show("HUD");
        menu->Show();
        Frame();
    }
    MenuOpener* opener = nullptr;
    PauseMenu* menu = nullptr;
    UIController* hud = nullptr;
    UIStatesController* states = nullptr;
};

TEST_F(PauseMenuTest, ItFreezesTheGameWhileShownAndResumeGoesBackToTheFlight) {
    EXPECT_TRUE(menu->shown());
    EXPECT_FALSE(hud->show()) << "the flight behind, without the HUD";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Time::time follows the time scale. At scale 0 the frames still run but add nothing, so the
    // two readings must be exactly equal.
    const float before = engine::Time::time();
    Frames(10);
    EXPECT_EQ(engine::Time::time(), before) << "frozen";
    menu->resumeButton->OnClicked();
    // The scale is back at 1 once this frame has run, and the states have gone back to the HUD.
    Frame();
    EXPECT_FALSE(menu->shown());
    EXPECT_TRUE(hud->show());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PauseMenuTest, TheBackKeyAndThePadsBackCloseItAsResumeDoes) {
    BackKey();
    EXPECT_FALSE(menu->shown());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Opened again with a frame in between, so the pad is tried on a menu that is settled and not
    // on the frame that opened it.
    menu->Show();
    Frame();
    Pad(engine::PadButton::Back, true);
    Frame();
    Pad(engine::PadButton::Back, false);
    Frame();
    EXPECT_FALSE(menu->shown());
}

TEST_F(PauseMenuTest, ABackKeyPressedAndReleasedInTheFrameThatOpenedItDoesNotCloseIt) {
    // Closes the menu that SetUp opened; the opener is enabled afterwards so that it alone opens
    // it again.
    menu->Back();
    opener->setEnabled(true); // the menu sees the same frame's press and release once shown
    Frame();
    // Press and release both come before one Frame, so both are seen in the same frame. The opener
    // updates first and shows the menu; the menu's own update then meets the same two key events.
    // If it took them as its own, it would close in the frame it opened.
    Key(engine::KeyCode::Escape, true);
    Key(engine::KeyCode::Escape, false);
    Frame();
    EXPECT_TRUE(menu->shown());
}

TEST_F(PauseMenuTest, RestartReloadsTheSceneStartingFrozenAndTheNextSceneRuns) {
    // Noted before the click, since the restart replaces the active scene.
    const std::string scene = rt.activeScene().name;
    menu->restartButton->OnClicked();
    // The click alone does not set the time going again: between the request and the load the old
    // mission must not move on.
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the load starts frozen";
    // The load is carried out in this frame. Only then is the scene name recorded and the scale
    // back at 1, so the new scene does not inherit the freeze.
    Frame();
    EXPECT_EQ(loaded, (std::vector<std::string>{scene}));
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the unloading disabled the menu";
}

TEST_F(PauseMenuTest, MissionsLeavesForTheCampaignScreen) {
    // Goes the same way as the objective card's back key: the flag is set and the main menu's
    // scene is loaded.
    menu->missionsButton->OnClicked();
    Frame();
    EXPECT_EQ(loaded, (std::vector<std::string>{"MainMenu"}));
    EXPECT_TRUE(MainMenu::showCampaignAtStart());
}

TEST_F(PauseMenuTest, TheGhostSwitchFlipsTheStoredSwitchAndSaysWhichWay) {
    // Nothing has been stored yet, so this is the default and not a saved choice.
    EXPECT_EQ(menu->ghostLabel->text(), "Ghost: on") << "on until switched off";
    menu->ghostButton->OnClicked();
    EXPECT_EQ(menu->ghostLabel->text(), "Ghost: off");
    // The fallback of -1 tells a stored 0 from a key that is absent: off must be written down,
    // because an absent key means on.
    EXPECT_EQ(store().GetInt(MissionGhost::ENABLED_KEY, -1), 0);
    EXPECT_FALSE(MissionGhost::enabled());
    EXPECT_TRUE(menu->shown()) << "the switch does not close the menu";
    menu->ghostButton->OnClicked();
    EXPECT_EQ(menu->ghostLabel->text(), "Ghost: on");
    EXPECT_EQ(store().GetInt(MissionGhost::ENABLED_KEY, -1), 1);

    // Stored off in another run: the menu opens saying so.
    store().SetInt(MissionGhost::ENABLED_KEY, 0);
    // The stored value was changed behind the menu's back. The label is brought up to date on
    // opening, so the menu is closed and shown again before the check.
    menu->Back();
    Frame();
    menu->Show();
    Frame();
    EXPECT_EQ(menu->ghostLabel->text(), "Ghost: off");
}

TEST_F(PauseMenuTest, SetupTakesTheMissionsTitleAndDescription) {
    auto* scenario = Make("Scenario")->AddComponent<MissionScenario>();
    scenario->title = "Hold the Farm";
    scenario->description = "Keep it standing.";
    ScenarioPauseMenu* asked = ScenarioPauseMenu::Find();
    ASSERT_EQ(asked, menu);
    // The menu is found by the interface the missions use and takes both texts from the scenario;
    // its own fields are read afterwards to see that they arrived.
    asked->Setup(*scenario);
    EXPECT_EQ(menu->title->text(), "Hold the Farm");
    EXPECT_EQ(menu->descriptionLabel->text(), "Keep it standing.");
}

TEST_F(InMissionScreensTest, TheSpawnScreenComesWhenAskedAndItsButtonBringsThePlane) {
    GameObject* o = Make("Spawn");
    o->setTag(SpawnScreen::TAG);
    UIContainer* view = View("View", o);
    auto* screen = Add<SpawnScreen>(o, [&](SpawnScreen& s) {
        s.view = view;
        s.spawnButton = Button("Go", &view->gameObject());
    });
    // It is given no reference to the screen and has to find it in the scene, where the tag set
    // above marks it.
    auto* delay = Make("Respawn")->AddComponent<PlayerSpawnWithDelay>();
    UIStatesController* states = States({{"Spawn", screen}});
    Frame();
    delay->ShowSpawnScreen();
    EXPECT_EQ(Names(*states).back(), "Spawn");
    int clicks = 0;
    screen->onSpawnClicked.Subscribe(nullptr, 6, [&] { ++clicks; });
    // The click only raises onSpawnClicked. The screen stays up until Hide is called on it, so the
    // listener decides when it goes.
    screen->spawnButton->OnClicked();
    EXPECT_EQ(clicks, 1);
    screen->Hide();
    EXPECT_FALSE(screen->show());
}

TEST_F(InMissionScreensTest, TheTutorialOverlayShowsOneSlideAndPlaysTheHintAskedFor) {
    GameObject* o = Make("Tutorial");
    o->setTag(ScenarioTutorialScreen::TAG);
    UIContainer* view = View("View", o);
    GameObject* v = &view->gameObject();
    auto* slides = Add<UIIndicator>(Make("Slides", v), [&](UIIndicator& i) {
        for (int k = 0; k < 4; ++k)
            i.states.emplace_back(Make("Slide" + std::to_string(k), v)->AddComponent<UIElement>());
    });
    // Kept in the order Up, Down, Fire, Bomb, so positions 0 to 3 match the four animation fields
    // set below.
    std::vector<HintClip*> hints;
    for (const char* name : {"Up", "Down", "Fire", "Bomb"})
        hints.push_back(Make(name, v)->AddComponent<HintClip>());
    auto* screen = Add<TutorialScreen>(o, [&](TutorialScreen& t) {
        t.view = view;
        t.slides = slides;
        t.buttonUpAnimation = hints[0];
        t.buttonDownAnimation = hints[1];
        t.buttonFireAnimation = hints[2];
        t.buttonBombAnimation = hints[3];
    });
    Frame();
    ScenarioTutorialScreen* asked = ScenarioTutorialScreen::Find();
    ASSERT_EQ(asked, screen);
    // Slides count from zero: 2 is the third of the four, and it replaces any other slide.
    asked->Show(2);
    EXPECT_TRUE(screen->show());
    EXPECT_EQ(slides->state, 2);
    EXPECT_TRUE(slides->states[2]->show());
    EXPECT_FALSE(slides->states[0]->show());
    using Hint = ScenarioTutorialScreen::Hint;
    asked->PlayHint(Hint::Fire);
    // Asking for a second hint leaves the first one on: Up and Fire play together, positions 0 and
    // 2, while Down and Bomb stay still.
    asked->PlayHint(Hint::Up);
    EXPECT_EQ((std::vector<bool>{hints[0]->isPlaying, hints[1]->isPlaying, hints[2]->isPlaying,
                                 hints[3]->isPlaying}),
              (std::vector<bool>{true, false, true, false}));
    // Stops the named hint alone, so each hint needs a stop of its own.
    asked->StopHint(Hint::Up);
    EXPECT_FALSE(hints[0]->isPlaying);
    asked->Hide();
    EXPECT_FALSE(screen->show());
}

// A loading screen with a reel of four frames, entered in the states but not shown. The tests
// start it themselves, either through Game or directly.
class LoadingScreenTest : public InMissionScreensTest {
protected:
    void SetUp() override {
        InMissionScreensTest::SetUp();
        GameObject* o = Make("Loading");
        o->setTag(LoadingScreen::TAG);
        UIContainer* view = View("View", o);
        auto* reel = Add<UIIndicator>(Make("Reel", &view->gameObject()), [&](UIIndicator& i) {
            for (int k = 0; k < 4; ++k)
                i.states.emplace_back(Make("Frame" + std::to_string(k))->AddComponent<UIElement>());
        });
        screen = Add<LoadingScreen>(o, [&](LoadingScreen& s) {
            s.view = view;
            s.indicator = reel;
        });
        states = States({{"LoadingScreen", screen}});
        Frame();
    }
    LoadingScreen* screen = nullptr;
    UIStatesController* states = nullptr;
};

// The frame Show puts up stays for two delays; after that one frame a delay, strictly after
// 0.25 s have gathered.
TEST_F(LoadingScreenTest, TheReelAdvancesStrictlyAfterEachDelay) {
    // The static call finds the screen by its tag, names its state and sets the reel going.
    Game::ShowLoadingScreen();
    EXPECT_TRUE(screen->animate);
    EXPECT_EQ(Names(*states).back(), "LoadingScreen");
    // Step is called directly, so the times are exact and no frame adds to them. 0.25 s is not yet
    // past the delay; the next 0.01 s is, but frame 0 shows once more. Then come 1, 2 and 3, and
    // the fifth 0.26 s step wraps round to 0. The last two rows show that time is gathered: 0.1 s
    // alone is too little, and 0.2 s more makes 0.3 s.
    const struct {
        float dt;
        int shown;
    } steps[] = {{0.25f, 0}, {0.01f, 0}, {0.26f, 1}, {0.26f, 2},
                 {0.26f, 3}, {0.26f, 0}, {0.1f, 0},  {0.2f, 1}};
    for (const auto& s : steps) {
        screen->Step(s.dt);
        EXPECT_EQ(screen->indicator->state, s.shown) << "after " << s.dt;
    }
}

TEST_F(LoadingScreenTest, ItSpinsInRealTimeWhileTheGameIsFrozen) {
    screen->Show();
    engine::Time::setTimeScale(0);
    // If each advance takes 16 frames, 0.267 s, sixty frames hold three of them, hence the lower
    // bound of 3. A reel on scaled time would not move here.
    Frames(60); // one second of real time
    EXPECT_GE(screen->state, 3);
    // The scale is static state, so it is set back for the tests that follow.
    engine::Time::setTimeScale(1);
}

} // namespace

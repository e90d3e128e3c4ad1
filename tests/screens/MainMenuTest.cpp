// The main menu and what hangs off it: the campaign button's blink, the campaign screen at
// start after a mission, the states it opens, the back key that quits, the rate prompt and its
// dialog; and the hangar's plane selector.
#include "screens/MainMenu.h"

#include "../missions/ChainedCampaign.h"
#include "ScreensFixture.h"
#include "core/Game.h"
#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"
#include "missions/CampaignData.h"
#include "player/AirplaneData.h"
#include "player/Player.h"
#include "screens/PlayerPlaneSelector.h"
#include "ui/UIParamBar.h"

namespace {

// A button view that remembers whether it was told to blink.
class BlinkLog : public UIButtonView {
    SKY_COMPONENT(BlinkLog, UIButtonView)

public:
    bool blinking = false;
    int calls = 0;
    // The call is not passed on to UIButtonView, so `blinking` simply holds the value given last,
    // whoever gave it.
    void Blink(bool value) override {
        blinking = value;
        ++calls;
    }
};

// An animation clip that says whether it plays.
class ClipLog : public UIAnimationClip {
    SKY_COMPONENT(ClipLog, UIAnimationClip)

public:
    // Neither override calls its base, so a test clip needs no animation data, and the inherited
    // isPlaying tells which of the two was called last.
    void Play() override { isPlaying = true; }
    void Stop() override { isPlaying = false; }
};

} // namespace

// The unnamed namespace closes before these two lines and opens again after them, so the macros
// expand at file scope while both classes stay local to this file.
SKY_REFLECT(BlinkLog) {}
SKY_REFLECT(ClipLog) {}

namespace {

using Status = MissionData::Status;

// A test prepares the campaign and the stored values first and calls Menu() last, because the
// frame run at the end of Menu() already lets the menu choose its first state and its blink.
class MainMenuTest : public ScreensFixture {
protected:
    // The quit request and the last opened URL belong to the whole process, not to the scene. They
    // are cleared before and after each test so that one test's quit cannot satisfy the next one's
    // check.
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::Application::ResetForTests();
    }
    void TearDown() override {
        engine::Application::ResetForTests();
        ScreensFixture::TearDown();
    }

    // The result is also kept in `campaign`, which lets a test change a mission's status before
    // Menu() starts the screens that read it.
    CampaignData* Campaign(int n) { return campaign = ChainedCampaign(rt, n, 1); }

    // The view must exist before the button is set up, since the callback hands it over.
    // Blinking() depends on the BlinkLog made here: it casts the button's view and uses the result
    // without a null check.
    UIButton* LoggedButton(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = Make(name, parent);
        auto* view = o->AddComponent<BlinkLog>();
        return Add<UIButton>(o, [&](UIButton& b) { b.view = view; });
    }

    // The menu, a campaign page controller (with the screen), the hangar and the rate dialog
    // as states "Main", "Campaign", "Hangar", "AchievementPages", "RateDialog".
    void Menu() {
        // Everything is built from the inside out: views and buttons first, then the controllers
        // that point to them, and the states controller last because it lists all the others.
        engine::GameObject* m = Make("Menu");
        UIContainer* menuView = View("MenuView", m);
        engine::GameObject* v = &menuView->gameObject();
        campaignButton = LoggedButton("Campaign", v);
        rateButton = LoggedButton("Rate", v);
        hangarButton = Button("HangarButton", v);
        achievementsButton = Button("Achievements", v);

        engine::GameObject* c = Make("CampaignPages");
        pages = Add<PageController>(c, [&](PageController& p) {
            p.id = "Campaign";
            p.view = View("PagesView", c);
            p.buttons = {Button("Mission", &p.view->gameObject())};
        });
        screen = Add<CampaignScreen>(Make("CampaignScreen"),
                                     [&](CampaignScreen& s) { s.pageController = pages; });
        // The two refer to each other. The screen took `pages` in its own setup, but `pages` was
        // made before the screen existed, so this half of the link can only be tied here.
        pages->dataProvider = screen;

        hangar = Make("Hangar")->AddComponent<UIController>();
        hangar->view = View("HangarView", &hangar->gameObject());
        achievements = Make("AchievementScreen")->AddComponent<UIController>();
        achievements->view = View("AchievementsView", &achievements->gameObject());

        engine::GameObject* d = Make("RateDialog");
        rateDialog = Add<RateGameDialog>(d, [&](RateGameDialog& r) {
            r.view = View("DialogView", d);
            r.yesButton = Button("Yes", d);
            r.noButton = Button("No", d);
        });
        blink = Make("Blink")->AddComponent<ClipLog>();
        rateMe = Add<RateMe>(Make("RateMe"), [&](RateMe& r) {
            r.blinkAnimation = blink;
            // The .invalid domain is reserved and never resolves. The test of the two answers
            // compares this exact string with lastOpenedURL(), so the two must be changed
            // together.
            r.googlePlayLink = "https://example.invalid/skyreel";
        });
        menu = Add<MainMenu>(m, [&](MainMenu& mm) {
            mm.view = menuView;
            mm.campaignButton = campaignButton;
            mm.rateGameButton = rateButton;
            mm.hangarButton = hangarButton;
            mm.achievementButton = achievementsButton;
            mm.campaignScreen = screen;
            mm.rateGameDialog = rateDialog;
            mm.rateMe = rateMe;
        });
        states = Add<UIStatesController>(Make("States"), [&](UIStatesController& s) {
            // The numbers in the states below are positions in this list: "Hangar" is {2}, and
            // controllers[2] is `hangar`. Inserting or moving a controller means renumbering the
            // states, or a button would open the wrong screen.
            s.controllers = {menu, pages, hangar, achievements, rateDialog};
            s.states = {{"Main", {0}},
                        {"Campaign", {1}},
                        {"Hangar", {2}},
                        {"AchievementPages", {3}},
                        {"RateDialog", {4}}};
        });
        // One frame starts the components, so the tests may look at the shown state and the blink
        // as soon as Menu() returns.
        Frame();
    }
    // The top of the stack is the state now open, and Back() uncovers the one beneath it. It can
    // be called only after Menu(), since `states` is null until then.
    std::string Shown() const { return states->stackStates.back().name; }
    bool Blinking() const { return dynamic_cast<BlinkLog*>(campaignButton->view.get())->blinking; }

    // These pointers are null until Campaign() and Menu() fill them. A second Menu() in the same
    // test overwrites them, and destroying the scene's objects leaves them dangling until then.
    CampaignData* campaign = nullptr;
    MainMenu* menu = nullptr;
    UIButton *campaignButton = nullptr, *rateButton = nullptr, *hangarButton = nullptr,
             *achievementsButton = nullptr;
    PageController* pages = nullptr;
    CampaignScreen* screen = nullptr;
    UIController *hangar = nullptr, *achievements = nullptr;
    RateGameDialog* rateDialog = nullptr;
    RateMe* rateMe = nullptr;
    ClipLog* blink = nullptr;
    UIStatesController* states = nullptr;
};

TEST_F(MainMenuTest, TheCampaignButtonBlinksUntilPressedOnceAndOpensTheCampaign) {
    Campaign(4);
    campaign->record(0)->setStatus(Status::Done); // a mission completed: only the visit counts
    Menu();
    EXPECT_TRUE(Blinking()) << "never visited";
    EXPECT_EQ(Shown(), "Main");
    // One click does three things before any frame runs: it records the visit, stops the blink and
    // puts the campaign on the stack.
    campaignButton->OnClicked();
    EXPECT_TRUE(MainMenu::campaingIsVisited());
    EXPECT_FALSE(Blinking());
    EXPECT_EQ(Shown(), "Campaign");
    EXPECT_TRUE(pages->show());
    EXPECT_FALSE(menu->show());
    // Coming back makes the menu's view appear again, which is when the blink is decided anew.
    // With a visit and a completed mission on record, neither reason to blink is left.
    states->Back();
    EXPECT_FALSE(Blinking()) << "visited, and a mission is completed";
}

TEST_F(MainMenuTest, WithNoMissionCompletedTheButtonBlinksAgainOnEveryReturn) {
    Campaign(4);
    // The visit is recorded in advance, so the missing completed mission is the only reason left
    // for the button to blink.
    MainMenu::setCampaingIsVisited(true);
    Menu();
    EXPECT_TRUE(Blinking()) << "the view appeared with nothing completed";
    campaignButton->OnClicked();
    EXPECT_TRUE(Blinking()) << "a visit does not stop this blink";
}

TEST_F(MainMenuTest, AStartAfterAMissionOpensOnTheCampaignOnce) {
    Campaign(4);
    // What a mission's way out (Game::LoadCampaignScreen) leaves in the store. Not the call
    // itself: the scene switch it asks for would take this test's menu away in the next frame.
    store().SetInt(MainMenu::SHOW_CAMPAIGN_KEY, 1);
    Menu();
    EXPECT_EQ(Shown(), "Campaign");
    EXPECT_FALSE(MainMenu::showCampaignAtStart()) << "consumed";
    // The default of -1 tells a key written as 0 from a key that was deleted: the menu must leave
    // the key in place with the value 0.
    EXPECT_EQ(store().GetInt(MainMenu::SHOW_CAMPAIGN_KEY, -1), 0);
}

TEST_F(MainMenuTest, RowButtonsOpenTheirScreensAndTheBackKeyQuitsOnlyFromTheMenu) {
    Campaign(4);
    Menu();
    hangarButton->OnClicked();
    EXPECT_EQ(Shown(), "Hangar");
    states->Back();
    achievementsButton->OnClicked();
    EXPECT_EQ(Shown(), "AchievementPages");
    EXPECT_TRUE(achievements->show());
    states->Back();
    campaignButton->OnClicked();
    BackKey(); // the campaign's back: to the menu, no quitting
    EXPECT_EQ(Shown(), "Main");
    EXPECT_FALSE(engine::Application::quitRequested());
    // A frame passes with the menu on top before the key is pressed again. The first press only
    // closed the campaign; this second one, made on the menu itself, asks to quit.
    Frame();
    BackKey();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MainMenuTest, RatePromptBlinksAfterTenMinutesOfPlayUntilAnswered) {
    // Time is counted in seconds and the limit is strict: 600 is exactly ten minutes and does not
    // blink yet, while 600.5 does. In the last row 5000 is far past the limit, but the stored
    // answer keeps the clip still.
    struct Case {
        float played;
        bool answered, blinks;
    } cases[] = {
        {0, false, false}, {600, false, false}, {600.5f, false, true}, {5000, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        Game::setTime(c.played);
        if (c.answered) store().SetInt(RateMe::KEY, 1);
        // Each row gets a clip and a prompt of its own, so a clip started by an earlier row cannot
        // influence the check.
        auto* clip = Make("Clip")->AddComponent<ClipLog>();
        auto* r = Add<RateMe>(Make("RateMe"), [&](RateMe& m) { m.blinkAnimation = clip; });
        // Init() is called directly and the clip is checked at once, so neither the menu nor a
        // frame is needed.
        r->Init();
        EXPECT_EQ(clip->isPlaying, c.blinks);
        // The answer is removed again so that a row added after an answered one would start
        // without it.
        store().DeleteKey(RateMe::KEY);
    }
}

TEST_F(MainMenuTest, EitherAnswerStopsTheRatePromptForGoodOnlyYesOpensThePage) {
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // The first round leaves the answer stored, and with it the prompt would not blink in the
        // second.
        store().DeleteKey(RateMe::KEY);
        // 700 seconds is past the limit of 600, so the prompt is blinking when the dialog opens.
        Game::setTime(700);
        Campaign(2);
        Menu();
        EXPECT_TRUE(blink->isPlaying);
        rateButton->OnClicked();
        EXPECT_EQ(Shown(), "RateDialog");
        (yes ? rateDialog->yesButton : rateDialog->noButton)->OnClicked();
        // "No" is stored just like "Yes", as 1; the stored value does not tell which button was
        // pressed.
        EXPECT_EQ(store().GetInt(RateMe::KEY, 0), 1);
        EXPECT_FALSE(blink->isPlaying);
        EXPECT_EQ(Shown(), "Main") << "the menu closed the dialog";
        EXPECT_EQ(engine::Application::lastOpenedURL(),
                  yes ? "https://example.invalid/skyreel" : "");
        // The opened URL outlives the scene, so it is cleared by hand between the rounds.
        engine::Application::ResetForTests();
        // The loop walks over a copy of the root list, because destroying a root object changes
        // the list itself.
        for (engine::GameObject* o : std::vector<engine::GameObject*>(rt.activeScene().roots))
            rt.DestroyImmediate(o);
        // The sweep above spares no root object, so the fixture's manager is made anew before the
        // next round builds its menu.
        manager = MakeManager();
    }
}

TEST_F(MainMenuTest, TheBackKeyClosesTheRateDialogWithoutAnAnswer) {
    Game::setTime(700);
    Campaign(2);
    Menu();
    rateButton->OnClicked();
    // The dialog gets a frame on top of the menu before the key is pressed.
    Frame();
    BackKey();
    EXPECT_EQ(Shown(), "Main");
    // Closing the dialog this way is no answer, so nothing is stored and the clip goes on playing.
    // The same press must not reach the menu as well, where it would quit the game.
    EXPECT_FALSE(store().HasKey(RateMe::KEY));
    EXPECT_TRUE(blink->isPlaying);
    EXPECT_FALSE(engine::Application::quitRequested()) << "the menu did not take the key";
}

// --- the hangar

class PlaneSelectorTest : public ScreensFixture {
protected:
    // Planes priced (0, 4, 10) and as many models; the player holds `medals` medals.
    void Hangar(int medals) {
        engine::GameObject* c = Make("CampaignData");
        c->setTag(CampaignData::TAG);
        auto* campaign = c->AddComponent<CampaignData>();
        // Medals are dealt out three to a mission until none are left: 5 gives one mission with 3
        // and one with 2, 12 gives four with 3, and 0 gives no mission at all.
        for (int i = 0; medals > 0; ++i, medals -= 3) {
            auto* m = Make("M" + std::to_string(i), c)->AddComponent<MissionData>();
            m->mission = static_cast<Scenario::Campaign>(i);
            // This relies on the numeric order of Status: the values 3, 4 and 5 must stand for
            // one, two and three medals. The first paging test checks the sum through
            // Player::medalCount().
            m->setStatus(static_cast<Status>(2 + std::min(medals, 3)));
            campaign->missionData.emplace_back(m);
        }
        // This entry is added whatever the number of medals, so the list is not empty even for
        // Hangar(0). Its status is left alone and it adds nothing to the count.
        campaign->missionData.emplace_back(Make("Credits", c)->AddComponent<MissionData>());

        engine::GameObject* a = Make("AirplaneData");
        a->setTag(AirplaneData::TAG);
        Add<AirplaneData>(a, [](AirplaneData& d) {
            // After the name and the price come the values for the bars. The second of the three
            // is speed: the Magpie's 5 is what the paging test reads from speedBar.
            d.airplaneList = {
                {"Kestrel", 0, 2, 2, 2}, {"Magpie", 4, 1, 5, 2}, {"Bulldog", 10, 5, 1, 3}};
        });
        world = Make("HangarWorld");
        std::vector<engine::Ref<engine::Transform>> models;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* m = Make("Model" + std::to_string(i), world);
            m->transform().setLocalPosition(engine::Vec3(10.0f * i, 0, 0));
            models.emplace_back(&m->transform());
        }
        anchor = Add<PlaneModel>(Make("Anchor", world), [&](PlaneModel& p) { p.models = models; });
        // The world is switched off only after the models and the anchor are in place. From here
        // on the selector, which receives it as hangarView, switches it on and off.
        world->SetActive(false);

        engine::GameObject* s = Make("Selector");
        UIContainer* view = View("HangarView", s);
        engine::GameObject* v = &view->gameObject();
        engine::GameObject* p = Make("Params", v);
        auto bar = [&](const std::string& name) {
            engine::GameObject* b = Make(name, p);
            return Add<UIParamBar>(b, [&](UIParamBar& pb) {
                // Five toggles are enough for the highest value in the plane list, which is 5.
                for (int k = 0; k < 5; ++k)
                    pb.elements.emplace_back(Add<UIToggle>(Make(name + std::to_string(k), b)));
            });
        };
        params = Add<PlaneParams>(p, [&](PlaneParams& pp) {
            pp.armorBar = bar("Armor");
            pp.speedBar = bar("Speed");
            pp.attackBar = bar("Attack");
            pp.planeNameLabel = Label("Name", p);
        });
        selector = Add<PlayerPlaneSelector>(s, [&](PlayerPlaneSelector& sel) {
            sel.view = view;
            sel.leftButton = Button("Left", v);
            sel.rightButton = Button("Right", v);
            sel.infoIcon = Add<UIElement>(Make("Medal", v));
            sel.info = Label("Price", v);
            sel.planeModel = anchor;
            sel.planeParams = params;
            sel.flyingText = "Flying";
            sel.hangarView = world;
        });
        home = Make("Home")->AddComponent<UIController>();
        home->view = View("HomeView", &home->gameObject());
        states = States({{"Main", home}, {"Hangar", selector}});
        // The home screen is in front, yet the selector has chosen its plane by the end of this
        // frame: a test may read modelIndex without calling Open().
        states->Show("Main");
        Frame();
    }
    void Open() {
        states->Show("Hangar");
        Frame();
    }

    engine::GameObject* world = nullptr;
    PlaneModel* anchor = nullptr;
    PlaneParams* params = nullptr;
    PlayerPlaneSelector* selector = nullptr;
    UIController* home = nullptr;
    UIStatesController* states = nullptr;
};

TEST_F(PlaneSelectorTest, PagingStoresTheLastAffordablePlaneAndShowsTheDearOnesPrice) {
    // Five medals cover the prices 0 and 4 but not 10, so the last plane can be looked at but not
    // chosen.
    Hangar(5);
    ASSERT_EQ(Player::medalCount(), 5);
    Open();
    EXPECT_EQ(selector->modelIndex, 0);
    EXPECT_EQ(selector->info->text(), "Flying");
    EXPECT_FALSE(selector->infoIcon->show());
    EXPECT_TRUE(selector->leftButton->disable());
    selector->rightButton->OnClicked();
    EXPECT_EQ(Player::planeType(), 1);
    EXPECT_EQ(params->planeNameLabel->text(), "Magpie");
    EXPECT_EQ(params->speedBar->value, 5);
    selector->rightButton->OnClicked();
    EXPECT_EQ(selector->modelIndex, 2);
    EXPECT_EQ(Player::planeType(), 1) << "the Bulldog costs 10: the Magpie stays chosen";
    EXPECT_EQ(selector->info->text(), "10");
    EXPECT_TRUE(selector->infoIcon->show());
    EXPECT_TRUE(selector->rightButton->disable()) << "the last model";
    EXPECT_EQ(anchor->selectedModel, 2);
    EXPECT_TRUE(anchor->animate) << "an arrow glides";
    // Two steps lead from 2 over 1 to 0. Both planes are affordable, so each step stores its plane
    // and the price icon goes away again.
    selector->leftButton->OnClicked();
    selector->leftButton->OnClicked();
    EXPECT_EQ(Player::planeType(), 0);
    EXPECT_FALSE(selector->infoIcon->show());
}

TEST_F(PlaneSelectorTest, DebugModeFliesEveryPlaneAndShowsNoPrice) {
    Game::setDebugMode(true);
    // Without any medals the prices 4 and 10 would be out of reach, so only debug mode can explain
    // the choices below.
    Hangar(0);
    Open();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        selector->SelectAirplane(i, true);
        EXPECT_EQ(Player::planeType(), i);
        EXPECT_FALSE(selector->infoIcon->show());
        EXPECT_EQ(selector->info->text(), "Flying");
    }
}

TEST_F(PlaneSelectorTest, AStoredPlaneOutsideTheListOpensOnTheNearestPlane) {
    // Each pair is the stored index and the one expected. With three planes the valid range is 0
    // to 2: 3 is one past the end and becomes 2, -2 becomes 0, and 1 stays as it is.
    const std::pair<int, int> cases[] = {{7, 2}, {3, 2}, {-2, 0}, {1, 1}};
    for (auto [stored, opened] : cases) {
        SCOPED_TRACE(stored);
        Player::setPlaneType(stored);
        // Twelve medals pay for even the dearest plane, so the price cannot be what changes the
        // index. The corrected index is also written back to the player.
        Hangar(12);
        EXPECT_EQ(selector->modelIndex, opened);
        EXPECT_EQ(anchor->selectedModel, opened);
        EXPECT_EQ(Player::planeType(), opened);
        EXPECT_FALSE(anchor->animate) << "the first showing jumps";
        // The next round builds its own tagged campaign and airplane data, so this round's objects
        // have to be gone first.
        for (engine::GameObject* o : std::vector<engine::GameObject*>(rt.activeScene().roots))
            rt.DestroyImmediate(o);
        manager = MakeManager();
    }
}

TEST_F(PlaneSelectorTest, TheHangarsWorldRunsOnlyWhileShownAndTheBackKeyLeaves) {
    Hangar(5);
    EXPECT_FALSE(world->activeSelf());
    EXPECT_FALSE(selector->infoIcon->show()) << "nothing of the hidden hangar is drawn";
    Open();
    EXPECT_TRUE(world->activeSelf());
    BackKey();
    EXPECT_TRUE(home->show());
    EXPECT_FALSE(selector->show());
    EXPECT_FALSE(world->activeSelf());
}

} // namespace

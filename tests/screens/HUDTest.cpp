// The HUD, its score line and the plane feed: the back-key rule, the states it names, the
// buttons it forwards to the control schemes, the zero-padded score with its flash, and the
// bars and alarms that follow the player's plane.
#include "screens/HUD.h"

#include "ScreensFixture.h"
#include "combat/Airplane.h"
#include "combat/BombLauncher.h"
#include "combat/MachineGun.h"
#include "engine/core/FieldCodecs.h"
#include "flight/PlaneMovementExt.h"
#include "player/ControlButtons.h"
#include "screens/InfoBar.h"
#include "screens/PlaneInfo.h"
#include "ui/UICountIndicator.h"
#include "ui/UIProgressBar.h"

namespace {

// An alarm that counts its plays and stops.
class AlarmClip : public UIAnimationClip {
    SKY_COMPONENT(AlarmClip, UIAnimationClip)
    int plays = 0, stops = 0;
    // Nothing but Stop clears isPlaying, so the clip plays on until told otherwise. A caller that
    // starts it again without looking at isPlaying shows up as a second play.
    void Play() override {
        ++plays;
        isPlaying = true;
    }
    // Counts even when nothing is playing, which is how a test can see that a new plane silences
    // both alarms without any having sounded.
    void Stop() override {
        ++stops;
        isPlaying = false;
    }
};

} // namespace

// Stands at global scope, so the unnamed namespace is closed before it and opened again after it.
// The body lists no fields.
SKY_REFLECT(AlarmClip) {}

namespace {

using engine::Color;
using engine::GameObject;

// A HUD with all its widgets under one view, plus a bare pause screen as a second state. SetUp
// ends with the HUD still hidden, so a test that needs it on screen calls Show first. menuOpened
// counts the requests for the pause menu.
class HUDTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        GameObject* o = Make("HUD");
        UIContainer* view = View("View", o);
        GameObject* v = &view->gameObject();
        auto* info = Add<InfoBar>(Make("Info", v), [&](InfoBar& b) {
            b.textLabel = Label("Score", v);
            // White and red differ in green and blue, so the green channel alone tells how far a
            // flash has come: 0 at the highlight, 1 at the default.
            b.defaultColor = Color{1, 1, 1, 1};
            b.highlightColor = Color{1, 0, 0, 1};
        });
        auto* bombs = Add<UICountIndicator>(Make("Bombs", v),
                                            [&](UICountIndicator& c) { c.label = Label("x", v); });
        hud = Add<HUD>(o, [&](HUD& h) {
            h.view = view;
            h.menuButton = Button("Menu", v);
            h.upButton = Button<UIRepeatButton>("Up", v);
            h.downButton = Button<UIRepeatButton>("Down", v);
            h.fireButton = Button<UIRepeatButton>("Fire", v);
            h.bombButton = Button("Bomb", v);
            h.healthBar = Make("Health", v)->AddComponent<UIProgressBar>();
            h.overheatBar = Make("Overheat", v)->AddComponent<UIProgressBar>();
            h.bombsIndicator = bombs;
            h.infoBar = info;
            h.lowHealthAnimation = Make("LowHealth", v)->AddComponent<AlarmClip>();
            h.overheatAnimation = Make("Hot", v)->AddComponent<AlarmClip>();
            h.controls = o->AddComponent<ControlButtons>();
        });
        pause = Make("Pause")->AddComponent<UIController>();
        pause->view = View("PauseView");
        states = States({{"HUD", hud}, {"PauseMenu", pause}});
        // The listener counts and does nothing else. The HUD therefore stays shown after a
        // request, and one test can ask for the menu several times.
        hud->onMenuButtonClicked.Subscribe(nullptr, 1, [this](ScenarioHud&) { ++menuOpened; });
        Frame();
    }
    // An unchecked cast, valid because SetUp puts an AlarmClip in both animation fields. A test
    // that assigns another kind of clip must not read it through here.
    AlarmClip& Clip(const engine::Ref<UIAnimationClip>& c) {
        return *static_cast<AlarmClip*>(c.get());
    }

    HUD* hud = nullptr;
    UIController* pause = nullptr;
    UIStatesController* states = nullptr;
    int menuOpened = 0;
};

TEST_F(HUDTest, ShowNamesTheStateHUDAndHideOnlyHidesTheView) {
    EXPECT_FALSE(hud->show());
    hud->Show();
    EXPECT_TRUE(hud->show());
    // "Empty" is the entry the list starts with; the one Show adds after it is the first name
    // given by the HUD.
    EXPECT_EQ(Names(*states), (std::vector<std::string>{"Empty", "HUD"}));
    EXPECT_EQ(hud->rootControler.get(), states);
    hud->Hide();
    EXPECT_FALSE(hud->show());
    EXPECT_EQ(Names(*states).back(), "HUD") << "hiding names no state";
    // The current state is still HUD at this point. Show must bring the view back even though the
    // state it names is already the last one, or the HUD would stay hidden after a respawn.
    hud->Show();
    EXPECT_TRUE(hud->show()) << "the next plane's spawn shows it again";
}

// Each row: whether the HUD is shown at the press and at the release, and whether the pause
// menu opens.
struct BackKeyCase {
    const char* name;
    bool shownAtPress, shownAtRelease, opens;
};

// Joins the HUD fixture with a table row; each row runs as a test of its own with a new HUD, so no
// focus is carried from one row to the next.
class HUDBackKeyTest : public HUDTest, public testing::WithParamInterface<BackKeyCase> {};

TEST_P(HUDBackKeyTest, OpensThePauseMenuOnlyWhenPressAndReleaseFallWhileShown) {
    const BackKeyCase& c = GetParam();
    if (c.shownAtPress) hud->Show();
    // The HUD goes through a frame in its starting state before the key goes down.
    Frame();
    Key(engine::KeyCode::Escape, true);
    Frame();
    // The press is what sets the focus, and only a shown HUD takes it. The release is judged
    // against this flag later.
    EXPECT_EQ(hud->isFocused, c.shownAtPress);
    // The PressedWhileHidden row: the HUD appears between press and release. It sees the release
    // but has no focus, so the menu stays closed.
    if (c.shownAtRelease && !hud->show()) hud->Show();
    // The ReleasedWhileHidden row hides a focused HUD here, so its release goes unseen. In the
    // HiddenThroughout row the HUD is hidden already and the call changes nothing.
    if (!c.shownAtRelease) hud->Hide();
    Frame();
    Key(engine::KeyCode::Escape, false);
    Frame();
    EXPECT_EQ(menuOpened, c.opens ? 1 : 0);
    // A release the hidden HUD did not see leaves it focused, as the rule has it.
    EXPECT_EQ(hud->isFocused, c.shownAtPress && !c.shownAtRelease);
}

// The names become part of the test names, where googletest wants them unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Cases, HUDBackKeyTest,
                         testing::Values(BackKeyCase{"ShownThroughout", true, true, true},
                                         BackKeyCase{"PressedWhileHidden", false, true, false},
                                         BackKeyCase{"ReleasedWhileHidden", true, false, false},
                                         BackKeyCase{"HiddenThroughout", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HUDTest, ControllerBackAndTheMenuButtonOpenThePauseMenuToo) {
    hud->Show();
    Frame();
    // Press and release fall in separate frames, as with the key. The pair together asks for the
    // menu once.
    Pad(engine::PadButton::Back, true);
    Frame();
    Pad(engine::PadButton::Back, false);
    Frame();
    EXPECT_EQ(menuOpened, 1);
    // A click needs no focus and no frame: the count goes up within the call.
    hud->menuButton->OnClicked();
    EXPECT_EQ(menuOpened, 2);
}

// Two directions are checked. Events go from the HUD's buttons to the ControlButtons within the
// call, while the enabled state comes back from the ControlButtons to the HUD's buttons when a
// frame runs.
TEST_F(HUDTest, FlightButtonsReachTheSchemesAndTheSchemesEnablingComesBack) {
    ControlButtons& c = *hud->controls;
    std::vector<std::string> heard;
    // Tags each event of a scheme button with a sign: + for pressed, - for released, ! for
    // clicked. The name is captured by value because the parameter refers to a temporary string
    // that is gone once listen returns; heard outlives the calls and is captured by reference.
    auto listen = [&](ControlButtons::Button& b, const std::string& name) {
        b.onPressed.Subscribe(nullptr, 2, [&heard, name] { heard.push_back(name + "+"); });
        b.onReleased.Subscribe(nullptr, 3, [&heard, name] { heard.push_back(name + "-"); });
        b.onClicked.Subscribe(nullptr, 4, [&heard, name] { heard.push_back(name + "!"); });
        // Enables the scheme's side alone. The HUD's own button still reads disabled until the
        // next frame, as checked further down.
        b.setDisable(false);
    };
    listen(c.upButton, "up");
    listen(c.downButton, "down");
    listen(c.fireButton, "fire");
    listen(c.bombButton, "bomb");
    hud->upButton->OnPressed();
    hud->downButton->OnReleased();
    hud->fireButton->OnPressed();
    hud->bombButton->OnClicked();
    // One event was sent through each button, so the whole list shows that each reached its
    // namesake with the right kind of event and set off nothing else.
    EXPECT_EQ(heard, (std::vector<std::string>{"up+", "down-", "fire+", "bomb!"}));

    EXPECT_TRUE(hud->fireButton->disable()) << "disabled until a scheme flies a plane";
    Frame();
    EXPECT_FALSE(hud->fireButton->disable()) << "the scheme's enabling reaches the button";
    // Disabling travels the same way as enabling, one frame later.
    c.fireButton.setDisable(true);
    Frame();
    EXPECT_TRUE(hud->fireButton->disable());
}

// --- the score line ----------------------------------------------------------------------

struct ScoreCase {
    int value, numbers;
    const char* shown;
};

// Format is static, so no HUD is needed. With numbers 4 the width is 5: 120 gets two zeros and
// becomes 00120. The width is a minimum, so 123456 keeps its six digits rather than being cut.
TEST(InfoBarFormat, PadsWithZerosToOneMoreDigitThanNumbers) {
    const ScoreCase cases[] = {
        {0, 4, "00000"},       {5, 4, "00005"},       {120, 4, "00120"}, {9999, 4, "09999"},
        {10000, 4, "10000"},   {123456, 4, "123456"}, {42, 5, "000042"}, {0, 0, "0"},
        {999999, 5, "999999"}, {7, 1, "07"},
    };
    for (const ScoreCase& c : cases)
        EXPECT_EQ(InfoBar::Format(c.value, c.numbers), c.shown)
            << c.value << " with numbers " << c.numbers;
}

TEST_F(HUDTest, EveryScoreFlashesFromTheHighlightBackToTheDefaultColour) {
    InfoBar& bar = *hud->infoBar;
    UIText& label = *bar.textLabel;
    hud->SetScore(120);
    EXPECT_EQ(label.text(), "00120");
    // Checked before a frame has run: SetScore itself puts the highlight on the label.
    EXPECT_FLOAT_EQ(label.color().g, 0) << "the flash starts at the highlight";
    // Six frames of 0.02 s are 0.12 s, just under half of the flash, where an even fade would have
    // green at about 0.48. The bounds of 0.3 and 0.7 leave room around that.
    frameLength = 0.02;
    Frames(6); // 0.12 s of 0.25
    const float halfway = label.color().g;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    hud->SetScore(130);
    EXPECT_FLOAT_EQ(label.color().g, 0) << "a new score restarts the flash";
    // Twenty frames are 0.4 s, well past the 0.25 s, so the fade must hold at the default and not
    // run on beyond it.
    Frames(20);
    EXPECT_FLOAT_EQ(label.color().g, 1) << "the last step lands on the default colour";
    // The timer counts down and may end below zero, as the last frame rarely hits the end exactly.
    EXPECT_LE(bar.timer, 0);
    bar.Clear();
    EXPECT_EQ(label.text(), "");
}

// --- the plane feed ----------------------------------------------------------------------

class PlaneInfoTest : public HUDTest {
protected:
    // Order matters: the HUD must exist before the feed runs its first frame, and the plane comes
    // after that. The feed knows no plane until a test calls OnUnitSet.
    void SetUp() override {
        HUDTest::SetUp();
        feed = Make("PlaneInfo")->AddComponent<PlaneInfo>();
        Frame(); // it copies the HUD's references
        plane = MakePlane("Plane", true);
    }
    Airplane* MakePlane(const std::string& name, bool withLauncher) {
        GameObject* o = Make(name);
        // The object is inactive while its parts are added and wired, and is switched on at the
        // end, so no part is active with its references still unset.
        o->SetActive(false);
        auto* movement = o->AddComponent<PlaneMovementExt>();
        auto* gun = o->AddComponent<MachineGun>();
        // Stays null for a plane without bombs, and the Airplane is then given that null; the feed
        // has to cope with it.
        BombLauncher* launcher = nullptr;
        if (withLauncher) {
            launcher = o->AddComponent<BombLauncher>();
            launcher->maxBombCount = 3;
            launcher->point = &o->transform(); // no bomb template: a drop only counts
            // No wait between drops, so a test can fire as soon as the plane is made.
            launcher->cooldown = 0;
        }
        auto* p = o->AddComponent<Airplane>();
        p->movement = movement;
        p->machineGun = gun;
        p->bombLauncher = launcher;
        p->armor.type = Armor::Type::Aircraft;
        p->armor.health = 100;
        o->SetActive(true);
        return p;
    }
    float Health() const { return hud->healthBar->progress(); }
    float Heat() const { return hud->overheatBar->progress(); }
    std::string Bombs() const { return hud->bombsIndicator->label->text(); }

    PlaneInfo* feed = nullptr;
    Airplane* plane = nullptr;
};

TEST_F(PlaneInfoTest, ANewPlaneSetsTheBarsTheBombsAndStopsTheAlarms) {
    // Both values are set before the feed knows the plane, so no event can bring them to it.
    // OnUnitSet has to read the current state itself, and the bars must be right without a frame.
    plane->armor.SetRate(0.6f);
    plane->machineGun->overheat = 0.4f;
    feed->OnUnitSet(plane);
    EXPECT_FLOAT_EQ(Health(), 0.6f);
    EXPECT_FLOAT_EQ(Heat(), 0.4f);
    EXPECT_EQ(Bombs(), "x 3");
    // One stop for each alarm although neither was playing: a new plane silences what the last one
    // may have left sounding.
    EXPECT_EQ(Clip(hud->lowHealthAnimation).stops, 1);
    EXPECT_EQ(Clip(hud->overheatAnimation).stops, 1);
}

// The alarm thresholds are strict: exactly 0.25 health and exactly 0.75 heat sound nothing.
TEST_F(PlaneInfoTest, AlarmsStartStrictlyPastTheirThresholdsAndStopOnTheWayBack) {
    feed->OnUnitSet(plane);
    AlarmClip& low = Clip(hud->lowHealthAnimation);
    AlarmClip& hot = Clip(hud->overheatAnimation);
    // Health is checked with no frame in between, as it follows the armour's own event. 0.25 and
    // 0.75 are exact in a float, so these checks really sit on the thresholds and not beside them.
    plane->armor.SetRate(0.25f);
    EXPECT_FLOAT_EQ(Health(), 0.25f);
    EXPECT_EQ(low.plays, 0);
    plane->armor.SetRate(0.2f);
    // Still below the threshold, with the alarm already on. The second change must not start the
    // clip again.
    plane->armor.SetRate(0.1f);
    EXPECT_EQ(low.plays, 1) << "played once while it plays";
    // Returning to exactly 0.25 is enough to silence it: the alarm sounds strictly below the
    // threshold.
    plane->armor.SetRate(0.25f);
    EXPECT_FALSE(low.isPlaying);

    plane->machineGun->overheat = 0.75f;
    // Unlike health, heat is a plain field with no event at this assignment; the feed picks it up
    // when a frame runs, so each change here is followed by one.
    Frame();
    EXPECT_FLOAT_EQ(Heat(), 0.75f);
    EXPECT_EQ(hot.plays, 0);
    plane->machineGun->overheat = 0.8f;
    Frame();
    EXPECT_EQ(hot.plays, 1);
    plane->machineGun->overheat = 0.5f;
    Frame();
    EXPECT_FALSE(hot.isPlaying);
    EXPECT_FLOAT_EQ(Heat(), 0.5f);
}

TEST_F(PlaneInfoTest, TheBombCountFollowsTheLauncherAndAPlaneWithoutOneLeavesItAlone) {
    feed->OnUnitSet(plane);
    // The drop takes the count from 3 to 2 and the label follows within the call.
    plane->bombLauncher->Fire();
    EXPECT_EQ(Bombs(), "x 2");
    Airplane* glider = MakePlane("Glider", false);
    feed->OnUnitSet(glider);
    // The glider has no launcher to ask, so the label keeps the count of the plane before it.
    EXPECT_EQ(Bombs(), "x 2");
}

TEST_F(PlaneInfoTest, ADestroyedPlaneNoLongerMovesTheBarsWhichKeepTheirLastValues) {
    feed->OnUnitSet(plane);
    plane->armor.SetRate(0.5f);
    // Raised by hand, followed by a null plane. After both, changes to the old plane must no
    // longer reach the HUD: health stays at 0.5 rather than 0.9 and the bombs at 3 rather than 2.
    plane->onDestroyed.Raise(*plane);
    feed->OnUnitSet(nullptr);
    plane->armor.SetRate(0.9f);
    plane->bombLauncher->Fire();
    EXPECT_FLOAT_EQ(Health(), 0.5f);
    EXPECT_EQ(Bombs(), "x 3");
}

TEST_F(PlaneInfoTest, SettingTheSamePlaneAgainDoesNotDoubleItsSubscriptions) {
    feed->OnUnitSet(plane);
    // The counts are taken after the first call and compared after the second, since others may
    // listen to these events as well. On the launcher the feed is the one listener, so there the
    // count must be exactly 1.
    const size_t armor = plane->armor.onUpdated.count();
    const size_t destroyed = plane->onDestroyed.count();
    feed->OnUnitSet(plane);
    EXPECT_EQ(plane->armor.onUpdated.count(), armor);
    EXPECT_EQ(plane->onDestroyed.count(), destroyed);
    EXPECT_EQ(plane->bombLauncher->onAmmoCountUpdated.count(), 1u);
}

} // namespace

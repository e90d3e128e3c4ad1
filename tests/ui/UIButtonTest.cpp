// Buttons, repeat buttons, views, toggles, tap zones and key bindings.
#include "ui/UIButton.h"

#include "UITestScene.h"
#include "engine/core/FieldCodecs.h"
#include "ui/UIDefaultButtonView.h"
#include "ui/UIIconButtonView.h"
#include "ui/UIKeyBinding.h"
#include "ui/UILayer.h"
#include "ui/UIRepeatButton.h"
#include "ui/UISoundButtonView.h"
#include "ui/UITapZone.h"
#include "ui/UIToggle.h"

using namespace uitest;
using engine::KeyCode;
using engine::PadButton;
using Strings = std::vector<std::string>;

namespace {

// A view that logs the button's calls.
class RecordingView : public UIButtonView {
    SKY_COMPONENT(RecordingView, UIButtonView)
    std::vector<std::string>* log = nullptr;
    // The log is borrowed and not checked for null, so it must be set before the first call.
    // MakeButton and MakeRepeat set it before they add the button that will use the view.
    void Press(bool v) override { log->push_back(v ? "press" : "unpress"); }
    void Disable(bool v) override { log->push_back(v ? "disable" : "enable"); }
};

} // namespace

// Placed at global scope, which is why the unnamed namespace closes above and opens again below.
// The log pointer is wired by each test, so no field is listed.
SKY_REFLECT(RecordingView) {}

namespace {

// The view's calls and the button's events go into one shared log, so the expected lists check the
// order between them as well as the entries. Take hands over what was logged since the last Take,
// and a bare Take() throws away entries caused by the set-up.
class UIButtonTest : public UITestScene {
protected:
    // A 100 × 50 button at the origin, directly under the manager.
    UIButton* MakeButton() {
        GameObject* o = Make("Button", &manager->gameObject());
        auto* view = o->AddComponent<RecordingView>();
        view->log = &log;
        return Add<UIButton>(o, [&](UIButton& b) {
            b.size = Vec2(100, 50);
            b.view = view;
            b.onClicked.Subscribe(nullptr, 1, [this](UIButton*) { log.push_back("click"); });
            b.onFocused.Subscribe(nullptr, 2, [this](UIButton*) { log.push_back("focus"); });
        });
    }
    // The events are logged as P and R to keep them apart from the view's press and unpress.
    // Clicks and focus are not subscribed here, so they never appear in a repeat button's log.
    UIRepeatButton* MakeRepeat() {
        GameObject* o = Make("Repeat", &manager->gameObject());
        auto* view = o->AddComponent<RecordingView>();
        view->log = &log;
        return Add<UIRepeatButton>(o, [&](UIRepeatButton& b) {
            b.size = Vec2(100, 50);
            b.view = view;
            b.onPressed.Subscribe(nullptr, 1, [this](UIRepeatButton*) { log.push_back("P"); });
            b.onReleased.Subscribe(nullptr, 2, [this](UIRepeatButton*) { log.push_back("R"); });
        });
    }
};

TEST_F(UIButtonTest, SlideOffAndReleaseGivesNoClickSlideBackGivesOne) {
    MakeButton();
    Route(0, TouchPhase::Began, {0, 0});
    Route(0, TouchPhase::Moved, {200, 0});
    Route(0, TouchPhase::Ended, {200, 0});
    // Sliding off unpresses once and the release outside unpresses again; the second call is
    // expected, so a view must accept an unpress when it is not pressed.
    EXPECT_EQ(Take(), (Strings{"press", "focus", "unpress", "unpress"}));
    Route(0, TouchPhase::Began, {0, 0});
    Route(0, TouchPhase::Moved, {200, 0});
    Route(0, TouchPhase::Moved, {10, 0});
    Route(0, TouchPhase::Ended, {10, 0});
    // Sliding back on presses the view again but gives no second focus, because the button kept
    // its focus while the finger was away. That kept focus is what lets the release at x 10 click.
    EXPECT_EQ(Take(), (Strings{"press", "focus", "unpress", "press", "unpress", "click"}));
}

TEST_F(UIButtonTest, PressBesideAndSlideOnGivesNoClick) {
    MakeButton();
    Route(0, TouchPhase::Began, {200, 0});
    Route(0, TouchPhase::Moved, {0, 0}); // captured now, but never focused
    Route(0, TouchPhase::Ended, {0, 0});
    // Not even the view's press is logged: a touch that began elsewhere leaves the button's look
    // alone as well.
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(UIButtonTest, CancelledUnpressesWithoutClick) {
    MakeButton();
    Route(0, TouchPhase::Began, {0, 0});
    Route(0, TouchPhase::Cancelled, {0, 0});
    // A cancel over the button looks like a release up to the unpress, but the click that a
    // release would add is left out.
    EXPECT_EQ(Take(), (Strings{"press", "focus", "unpress"}));
}

TEST_F(UIButtonTest, DisabledOrHiddenButtonsAreNotOfferedNewTouches) {
    UIButton* b = MakeButton();
    UIRepeatButton* r = MakeRepeat();
    // Moved 300 to the right, the two 100 wide buttons no longer overlap, so each touch below can
    // reach just one of them.
    r->transform().setPosition(Vec3(300, 0, 0));
    b->setDisable(true);
    r->setDisable(true);
    // Disabling logs a disable entry for each view; dropped here so that the empty log below
    // speaks of the touches alone.
    Take();
    Route(0, TouchPhase::Began, {0, 0});
    Route(0, TouchPhase::Ended, {0, 0});
    Route(0, TouchPhase::Began, {300, 0});
    Route(0, TouchPhase::Ended, {300, 0});
    EXPECT_EQ(Take(), Strings{});
    // Enabled again first, so that being hidden is the only thing that can keep the next touch
    // away.
    b->setDisable(false);
    b->setShow(false);
    Take();
    Route(0, TouchPhase::Began, {0, 0});
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(UIButtonTest, DisablingDuringATouchDoesNotStopItsClick) {
    UIButton* b = MakeButton();
    Route(0, TouchPhase::Began, {0, 0});
    // The disabled flag matters when a touch is offered, at Began. This button already holds its
    // touch, so the release still completes the click, with the disable logged in between.
    b->setDisable(true);
    Route(0, TouchPhase::Ended, {0, 0});
    EXPECT_EQ(Take(), (Strings{"press", "focus", "disable", "unpress", "click"}));
    EXPECT_TRUE(b->isDisabled);
}

TEST_F(UIButtonTest, RepeatButtonReportsEveryFrameOnAndOff) {
    MakeRepeat();
    Route(0, TouchPhase::Began, {0, 0});
    EXPECT_EQ(Take(), Strings{"press"}); // no event in the began frame of a finger
    for (int i = 0; i < 9; ++i)
        Route(0, TouchPhase::Stationary, {0, 0});
    // Only P is counted because each held frame also logs the view's press: nine stationary frames
    // give nine of each.
    EXPECT_EQ(std::count(log.begin(), log.end(), "P"), 9);
    Take();
    Route(0, TouchPhase::Moved, {200, 0});
    Route(0, TouchPhase::Stationary, {200, 0});
    // Off the button, every frame still reports, now as unpress and R, so a listener hears R
    // repeatedly and must not take it as a single event.
    EXPECT_EQ(Take(), (Strings{"unpress", "R", "unpress", "R"}));
    Route(0, TouchPhase::Ended, {200, 0});
    // In the frame of the release the order turns round: R comes before the unpress, unlike the
    // frames spent off the button.
    EXPECT_EQ(Take(), (Strings{"R", "unpress"}));
}

TEST_F(UIButtonTest, RepeatButtonWithTheMousePressesInThePressFrame) {
    MakeRepeat();
    MouseTo({0, 0});
    Frame();
    MouseDown({0, 0});
    Frame();
    // The mouse goes through both the began and the held step in its press frame: the first press
    // is from the one, the second press and the P from the other. A finger gets only the began
    // step in that frame.
    EXPECT_EQ(Take(), (Strings{"press", "press", "P"}));
    MouseUp({0, 0});
    Frame();
    EXPECT_EQ(Take(), (Strings{"R", "unpress"}));
}

// --- views

class UIButtonViewTest : public UITestScene {
protected:
    UIElement* Picture(const std::string& name) { return Add<UIElement>(Make(name, nullptr)); }
    bool Shown(UIElement* e) { return e->show(); }
};

TEST_F(UIButtonViewTest, DefaultViewShowsOnlyTheCurrentStateOnceShown) {
    // The view picks a picture by its place in the list: 0 normal, 1 pressed, 2 disabled, 3
    // selected.
    std::vector<UIElement*> pics = {Picture("N"), Picture("P"), Picture("D"), Picture("S")};
    GameObject* o = Make("View");
    auto* view = Add<UIDefaultButtonView>(o, [&](UIDefaultButtonView& v) {
        // A missing entry (the disabled picture) is skipped.
        v.states = {pics[0], pics[1], nullptr, pics[3]};
    });
    // Hidden by hand, so that any picture found showing later was switched on by the view.
    for (auto* p : pics)
        p->setShow(false);
    view->Press(true); // never shown: nothing appears
    for (auto* p : pics)
        EXPECT_FALSE(Shown(p));
    view->Show(true); // re-applies the stored state (pressed)
    // Gathered into one vector so that a failure prints all four pictures at once.
    EXPECT_EQ((std::vector<bool>{Shown(pics[0]), Shown(pics[1]), Shown(pics[2]), Shown(pics[3])}),
              (std::vector<bool>{false, true, false, false}));
    view->Select(true);
    EXPECT_TRUE(Shown(pics[3]));
    EXPECT_FALSE(Shown(pics[1]));
    view->Show(false);
    for (auto* p : pics)
        EXPECT_FALSE(Shown(p));
    EXPECT_EQ(view->state, UIDefaultButtonView::Selected); // hiding keeps the state
}

TEST_F(UIButtonViewTest, IconViewHidesItsIconWhenDisabledOrHidden) {
    UIElement* n = Picture("N");
    UIElement* d = Picture("D");
    auto* icon = Add<UIView>(Make("Icon"));
    auto* view = Add<UIIconButtonView>(Make("View"), [&](UIIconButtonView& v) {
        // The disabled picture has to sit at index 2, so the unused pressed place is filled with a
        // null and not left out.
        v.states = {n, nullptr, d};
        v.icon = icon;
    });
    view->Show(true);
    EXPECT_TRUE(icon->show());
    view->Disable(true);
    EXPECT_FALSE(icon->show());
    EXPECT_TRUE(d->show());
    view->Disable(false);
    EXPECT_TRUE(icon->show());
    view->Show(false);
    EXPECT_FALSE(icon->show());
    EXPECT_FALSE(n->show());
}

TEST_F(UIButtonViewTest, SoundViewSwitchesWhetherOrNotVisible) {
    auto* on = Add<UIView>(Make("On"));
    auto* off = Add<UIView>(Make("Off"));
    auto* view = Add<UISoundButtonView>(Make("View"), [&](UISoundButtonView& v) {
        v.onStateView = on;
        v.offStateView = off;
    });
    view->Show(false);
    // The view was hidden just above, yet setting the state shows the matching picture all the
    // same. A caller that wants it hidden has to call Show(false) again afterwards, as the test
    // does next.
    view->SetState(true);
    EXPECT_TRUE(on->show());
    EXPECT_FALSE(off->show());
    view->Show(false);
    EXPECT_FALSE(on->show());
    // Written straight to the field, which switches no picture; the following Show(true) reads it
    // and picks the off view.
    view->onState = false;
    view->Show(true);
    EXPECT_TRUE(off->show());
    EXPECT_FALSE(on->show());
}

TEST_F(UIButtonViewTest, ToggleSelectedWrittenDirectlyWaitsForSetSelectOrShow) {
    UIElement* normal = Picture("Normal");
    UIElement* selected = Picture("Selected");
    auto* toggle = Add<UIToggle>(Make("Toggle"), [&](UIToggle& t) {
        t.normalState = normal;
        t.selectedState = selected;
    });
    toggle->SetSelect(false);
    EXPECT_TRUE(normal->show());
    EXPECT_FALSE(selected->show());
    // A bare write leaves the pictures as they were until setShow reads the field again, so for a
    // short while the field and the screen disagree.
    toggle->selected = true;
    EXPECT_TRUE(normal->show()); // unchanged
    toggle->setShow(true);
    EXPECT_TRUE(selected->show());
    EXPECT_FALSE(normal->show());
    toggle->setShow(false);
    EXPECT_FALSE(selected->show());
    toggle->SetSelect(false); // hidden: stored only
    EXPECT_FALSE(normal->show());
    EXPECT_FALSE(toggle->selected);
}

// --- tap zones over a touch pad

class UITapZoneTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        // The pad is made first because the zone points to it and is parented under it. The zone
        // follows touches through the pad, so a release anywhere on the 1000 by 600 pad can still
        // reach the 100 by 100 zone.
        pad = Add<UITouchPad>(Make("Pad", &manager->gameObject()),
                              [](UITouchPad& p) { p.size = Vec2(1000, 600); });
        zone = Add<UITapZone>(Make("Zone", &pad->gameObject()), [&](UITapZone& z) {
            z.touchPad = pad;
            z.size = Vec2(100, 100);
            z.delta = 20;
        });
        zone->onTap.Subscribe(nullptr, 1, [this](UITapZone*) { ++taps; });
        Frame(); // Start subscribes
    }
    UITouchPad* pad = nullptr;
    UITapZone* zone = nullptr;
    int taps = 0;
};

TEST_F(UITapZoneTest, TapsOnlyWithinDeltaOfTheDownPoint) {
    struct Case {
        Vec2 down, up;
        bool tap;
    };
    // The limit is strict: with a delta of 20, a move of 19.9 taps and one of exactly 20 does not.
    // In the third row the finger moves 15, from 45 to 60, and so leaves the zone, whose edge is
    // at 50, yet still taps.
    const Case cases[] = {
        {{0, 0}, {19.9f, 0}, true},
        {{0, 0}, {20, 0}, false},
        {{45, 45}, {60, 45}, true}, // released outside the zone: still a tap
        {{60, 0}, {60, 0}, false},  // went down outside the zone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.down.x << "," << c.down.y << " -> " << c.up.x);
        taps = 0;
        Route(0, TouchPhase::Began, c.down);
        Route(0, TouchPhase::Ended, c.up);
        EXPECT_EQ(taps, c.tap ? 1 : 0);
        // Focus has to be dropped after every release, tap or no tap; the rows share one zone, and
        // leftover focus would carry into the next.
        EXPECT_FALSE(zone->isFocused);
    }
}

TEST_F(UITapZoneTest, DisabledOrHiddenZoneDoesNotTap) {
    zone->setDisable(true);
    Route(0, TouchPhase::Began, {0, 0});
    Route(0, TouchPhase::Ended, {0, 0});
    // Each half tests one cause alone, so the zone is enabled before it is hidden. The count is
    // read once, at the end, and covers both touches.
    zone->setDisable(false);
    zone->setShow(false);
    Route(0, TouchPhase::Began, {0, 0});
    Route(0, TouchPhase::Ended, {0, 0});
    EXPECT_EQ(taps, 0);
}

TEST_F(UITapZoneTest, PadReportsPixelMovesAndWorldEnds) {
    std::vector<Vec2> moves, ends;
    pad->onTouchMoved.Subscribe(nullptr, 1, [&](UITouchPad*, Vec2 d) { moves.push_back(d); });
    pad->onTouchEnded.Subscribe(nullptr, 1, [&](UITouchPad*, Vec2 p) { ends.push_back(p); });
    // Built by hand so that world and pixel values cannot be confused: the ray starts at world
    // (10, 5) while the finger is at pixel (578, 325).
    manager->CheckTouch(
        UITouch(0, {Vec3(10, 5, 0), Vec3(0, 0, 1)}, TouchPhase::Began, Vec2(578, 325), Vec2(0)));
    manager->CheckTouch(UITouch(0, {Vec3(22, 5, 0), Vec3(0, 0, 1)}, TouchPhase::Moved,
                                Vec2(590, 325), Vec2(12, 0)));
    manager->CheckTouch(UITouch(0, {Vec3(22, 5, 0), Vec3(0, 0, 1)}, TouchPhase::Stationary,
                                Vec2(590, 325), Vec2(0)));
    manager->CheckTouch(
        UITouch(0, {Vec3(22, 5, 0), Vec3(0, 0, 1)}, TouchPhase::Ended, Vec2(590, 325), Vec2(0)));
    // A move reports the pixel step, 590 - 578 = 12, and a stationary finger still reports, with a
    // step of zero. The end reports the world point (22, 5), not the pixel (590, 325).
    EXPECT_EQ(moves, (std::vector<Vec2>{{12, 0}, {0, 0}}));
    EXPECT_EQ(ends, (std::vector<Vec2>{{22, 5}}));
}

// --- key and game-controller bindings act as a touch held on the button

class UIKeyBindingTest : public UIButtonTest {
protected:
    // Puts the binding on the button's own object and hands the button back in its own type, so
    // that a call can wrap MakeButton or MakeRepeat directly.
    template <class B>
    B* Bind(B* button, std::vector<std::string> keys, std::vector<std::string> pad = {}) {
        Add<UIKeyBinding>(&button->gameObject(), [&](UIKeyBinding& k) {
            k.keys = keys;
            k.gamepadButtons = pad;
        });
        return button;
    }
};

TEST_F(UIKeyBindingTest, KeyHeldOnAButtonPressesAndClicksOnRelease) {
    Bind(MakeButton(), {"Space"});
    Key(KeyCode::Space, true);
    Frame();
    EXPECT_EQ(Take(), (Strings{"press", "focus"}));
    Frame();
    Frame();
    // Two held frames log nothing: an ordinary button reacts to the press and the release, not to
    // the time between, unlike the repeat button in the next test.
    EXPECT_EQ(Take(), Strings{});
    Key(KeyCode::Space, false);
    Frame();
    EXPECT_EQ(Take(), (Strings{"unpress", "click"}));
    // Pressed and released within one frame: a click, as a quick tap.
    Key(KeyCode::Space, true);
    Key(KeyCode::Space, false);
    // By the time this frame runs the key is up again, so looking only at whether it is held would
    // miss the tap; the press and the release both have to be noticed.
    Frame();
    EXPECT_EQ(Take(), (Strings{"press", "focus", "unpress", "click"}));
}

TEST_F(UIKeyBindingTest, KeyHeldOnARepeatButtonReportsEveryFrame) {
    // Frame by frame, as the mouse: press frame began + pressed; held frames pressed; release.
    Bind(MakeRepeat(), {"Up", "W"}, {"DPadUp"});
    // One of the bound inputs is enough: Up is never touched in this test.
    Key(KeyCode::W, true);
    Frame();
    EXPECT_EQ(Take(), (Strings{"press", "press", "P"}));
    Pad(PadButton::DpadUp, true); // a second bound input while held: no new press
    Frame();
    EXPECT_EQ(Take(), (Strings{"press", "P"}));
    Key(KeyCode::W, false); // the pad button still holds it
    Frame();
    EXPECT_EQ(Take(), (Strings{"press", "P"}));
    Pad(PadButton::DpadUp, false);
    Frame();
    // The release comes only when the last bound input is let go. W went up a frame earlier while
    // the pad button was still down, and that frame logged an ordinary held step.
    EXPECT_EQ(Take(), (Strings{"R", "unpress"}));
    Frame();
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(UIKeyBindingTest, DisabledOrHiddenButtonIgnoresANewPress) {
    UIButton* b = Bind(MakeButton(), {"Return"});
    b->setDisable(true);
    Take();
    Key(KeyCode::Return, true);
    Frame();
    // The release is sent too: a press that was ignored must not turn into a click when the key
    // comes up.
    Key(KeyCode::Return, false);
    Frame();
    EXPECT_EQ(Take(), Strings{});
    b->setDisable(false);
    b->setShow(false);
    Take();
    Key(KeyCode::Return, true);
    Frame();
    Key(KeyCode::Return, false);
    Frame();
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(UIKeyBindingTest, KeyPressLeavesFingerRoutingAlone) {
    UIButton* b = Bind(MakeButton(), {"Space"});
    Key(KeyCode::Space, true);
    Frame();
    // The key's touch takes focus on the button without filling the router's place for finger 0,
    // which stays free for a real finger.
    EXPECT_EQ(manager->router().captured(0), nullptr);
    EXPECT_TRUE(b->isFocused);
    // Disabling the binding while it holds cancels: no click.
    b->GetComponent<UIKeyBinding>()->setEnabled(false);
    // Checked before any frame runs, so disabling the binding lets go of the button at once. The
    // later key release then finds nothing held and adds neither an unpress nor a click.
    EXPECT_FALSE(b->isFocused);
    Key(KeyCode::Space, false);
    Frame();
    EXPECT_EQ(Take(), (Strings{"press", "focus", "unpress"}));
}

TEST(UIKeyBindingNames, KnownAndUnknownNames) {
    EXPECT_EQ(UIKeyBinding::KeysNamed("Up"), std::vector<KeyCode>{KeyCode::UpArrow});
    EXPECT_EQ(UIKeyBinding::KeysNamed("W"), std::vector<KeyCode>{KeyCode::W});
    EXPECT_EQ(UIKeyBinding::KeysNamed("7"), std::vector<KeyCode>{KeyCode::Alpha7});
    EXPECT_EQ(UIKeyBinding::KeysNamed("F12"), std::vector<KeyCode>{KeyCode::F12});
    // One name may stand for several keys, which is why the lookup returns a list. An unknown name
    // gives an empty list and no error, so a misspelt binding would simply do nothing.
    EXPECT_EQ(UIKeyBinding::KeysNamed("Ctrl").size(), 2u);
    EXPECT_TRUE(UIKeyBinding::KeysNamed("Hyper").empty());
    EXPECT_EQ(UIKeyBinding::PadButtonsNamed("A"), std::vector<PadButton>{PadButton::South});
    EXPECT_EQ(UIKeyBinding::PadButtonsNamed("DPadUp"), std::vector<PadButton>{PadButton::DpadUp});
    EXPECT_TRUE(UIKeyBinding::PadButtonsNamed("Z").empty());
}

TEST_F(UIKeyBindingTest, DataCheckNamesTheUnknownEntry) {
    UIButton* b = MakeButton();
    auto* k = Add<UIKeyBinding>(&b->gameObject(), [](UIKeyBinding& k) {
        // The good name before the bad one shows two things: a known key raises no problem, and
        // the index in the message counts from zero, so the second entry is keys/1.
        k.keys = {"Space", "Spcae"};
        k.gamepadButtons = {"Triangle"};
    });
    std::vector<std::string> problems;
    // Problems are added to the list and the check carries on, so the wrong key does not hide the
    // wrong pad button. The order is fixed too: keys first, then gamepadButtons.
    UIKeyBinding::StaticType().validate(*k, problems);
    EXPECT_EQ(problems, (Strings{"keys/1: unknown key \"Spcae\"",
                                 "gamepadButtons/0: unknown game-controller button \"Triangle\""}));
}

} // namespace

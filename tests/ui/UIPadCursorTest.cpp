// A game controller going through a screen of buttons: the d-pad moves the ring to the nearest
// button that way, past hidden and disabled ones; A clicks the button under it; the ring shows
// only while the pad is the last device; a hidden screen takes no pad.
#include "ui/UIPadCursor.h"

#include "UITestScene.h"
#include "ui/UIButton.h"
#include "ui/UIContainer.h"

#include <gtest/gtest.h>

namespace {

using engine::PadButton;
using namespace uitest;

// Steers a cursor over seven buttons by queued controller events and checks the focused index, the
// clicks and the ring. SetUp builds the screen, the buttons and the ring before the cursor that
// refers to them, then runs a frame so that the cursor starts with button 0 focused. Tap spreads a
// press and its release over two frames, and each button adds its index to clicks, so both the
// target and the number of clicks can be checked.
class UIPadCursorTest : public UITestScene {
protected:
    // A row of four over a row of three (the campaign reel's frames), 160 apart.
    void SetUp() override {
        // Must come first: it makes the manager under which the screen and the ring are placed.
        UITestScene::SetUp();
        screen = Add<UIContainer>(Make("Screen", &manager->gameObject()));
        const Vec2 at[] = {{-240, 80},  {-80, 80}, {80, 80},  {240, 80},
                           {-160, -90}, {0, -90},  {160, -90}};
        for (int k = 0; k < 7; ++k) {
            GameObject* o = Make("B" + std::to_string(k), &screen->gameObject());
            o->transform().setLocalPosition(Vec3(at[k].x, at[k].y, 0));
            buttons.push_back(Add<UIButton>(o, [&](UIButton& b) {
                b.size = Vec2(120, 90);
                b.onClicked.Subscribe(nullptr, 1, [this, k](UIButton*) { clicks.push_back(k); });
            }));
        }
        ring = Add<UIElement>(Make("Ring", &manager->gameObject()));
        cursor = Add<UIPadCursor>(Make("Cursor"), [&](UIPadCursor& c) {
            c.view = screen;
            c.ring = ring;
            for (UIButton* b : buttons)
                c.buttons.emplace_back(b);
        });
        screen->setShow(true);
        Frame();
    }
    void Tap(PadButton b) {
        Pad(b, true);
        Frame();
        Pad(b, false);
        Frame();
    }

    UIContainer* screen = nullptr;
    std::vector<UIButton*> buttons;
    UIElement* ring = nullptr;
    UIPadCursor* cursor = nullptr;
    std::vector<int> clicks;
};

TEST_F(UIPadCursorTest, TheDPadWalksTheRowsToTheNearestButtonThatWay) {
    struct Step {
        PadButton pad;
        int to;
    };
    // From 2 at x = 80, down finds 5 and 6 both 80 to the side, and the earlier index wins; up
    // from 4 picks 0 over 1 in the same way. Left from 4 stays, although 0 is further left,
    // because it lies 170 up against 80 across.
    const Step walk[] = {{PadButton::DpadRight, 1}, {PadButton::DpadRight, 2},
                         {PadButton::DpadDown, 5},  {PadButton::DpadLeft, 4},
                         {PadButton::DpadLeft, 4},  {PadButton::DpadUp, 0},
                         {PadButton::DpadUp, 0},    {PadButton::DpadDown, 4}};
    for (const Step& s : walk) {
        Tap(s.pad);
        EXPECT_EQ(cursor->focused, s.to);
    }
}

TEST_F(UIPadCursorTest, HiddenAndDisabledButtonsArePassedOverAndARingOnOneMovesOff) {
    buttons[1]->setDisable(true);
    buttons[2]->setShow(false);
    Tap(PadButton::DpadRight);
    EXPECT_EQ(cursor->focused, 3) << "past the disabled and the hidden one";
    // No pad button is pressed after this; the next frame alone must move the focus.
    buttons[3]->setDisable(true); // a page turned under the ring
    Frame();
    EXPECT_EQ(cursor->focused, 0) << "the first button that takes a touch";
}

TEST_F(UIPadCursorTest, AClicksTheButtonUnderTheRingOnceOnRelease) {
    Tap(PadButton::DpadRight);
    Pad(PadButton::South, true);
    Frame();
    Frame();
    EXPECT_TRUE(clicks.empty()) << "held, not yet released";
    Pad(PadButton::South, false);
    Frame();
    EXPECT_EQ(clicks, std::vector<int>{1});
    buttons[1]->setDisable(true);
    // Gives the cursor a frame to leave button 1, so that the press starts on button 0.
    Frame();
    Tap(PadButton::South);
    EXPECT_EQ(clicks, (std::vector<int>{1, 0})) << "the ring went to the first open button";
}

TEST_F(UIPadCursorTest, TheRingShowsOverTheFocusWhileThePadIsTheLastDevice) {
    EXPECT_FALSE(ring->show()) << "a fresh run counts as a pointer";
    Tap(PadButton::DpadRight);
    EXPECT_TRUE(ring->show());
    EXPECT_EQ(ring->position().x, buttons[1]->position().x);
    EXPECT_EQ(ring->position().y, buttons[1]->position().y);
    // Inside the screen but clear of the buttons, which reach only x = 300, so this changes the
    // last device without clicking anything.
    MouseDown(Vec2(500, 300));
    Frame();
    MouseUp(Vec2(500, 300));
    Frame();
    EXPECT_FALSE(ring->show()) << "the mouse took over";
}

TEST_F(UIPadCursorTest, AHiddenScreenTakesNoPad) {
    screen->setShow(false);
    Frame();
    Tap(PadButton::DpadRight);
    Tap(PadButton::South);
    // 0 is the starting focus, so the d-pad press had no effect.
    EXPECT_EQ(cursor->focused, 0);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(ring->show());
}

} // namespace

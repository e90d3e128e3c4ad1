// The Dogfight scene's HUD loaded from its data and pressed the three ways a player can: a key,
// the mouse, a finger. Each shows the button's pressed picture for as long as it is held.
#include "engine/core/BuildPaths.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "missions/ScenarioObjectiveScreen.h"
#include "screens/HUD.h"
#include "support/RuntimeFixture.h"
#include "ui/UIDefaultButtonView.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::InputEvent;
using engine::Vec2;

enum class Hand { Key, Mouse, Finger };

struct HudPress {
    const char* name;
    const char* button; // child of the HUD
    Hand hand;
};

class HUDPressTest : public RuntimeFixture, public testing::WithParamInterface<HudPress> {
protected:
    void SetUp() override {
        frameLength = 1.0 / 60;
        engine::Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
        engine::SceneLoader::Install(rt, SKYREEL_DATA_DIR);
        ASSERT_TRUE(rt.LoadFirstScene("Dogfight"));
        Frame(); // the objective screen is up
        ScenarioObjectiveScreen* start = ScenarioObjectiveScreen::Find();
        ASSERT_NE(start, nullptr);
        start->PressStart();
        Frames(30); // the plane is in and the scheme has enabled the buttons
        hud = rt.FindObjectOfType<HUD>();
        ASSERT_NE(hud, nullptr);
    }
    UIPressable* Button(const std::string& name) {
        engine::GameObject* o = rt.Find(name);
        return o ? o->GetComponent<UIPressable>() : nullptr;
    }
    // The button's centre in screen pixels (y up), the UI camera one unit per pixel at the
    // screen's centre.
    static Vec2 Pixel(const UIPressable& b) {
        return Vec2(b.position().x, b.position().y) + Vec2(568, 320);
    }
    void Send(InputEvent::Type type, const UIPressable& b) {
        InputEvent e;
        e.type = type;
        e.position = Pixel(b);
        e.finger = 7;
        e.key = engine::KeyCode::Space;
        engine::Input::state().Push(e);
    }
    void Press(Hand hand, const UIPressable& b) {
        Send(hand == Hand::Key     ? InputEvent::Type::KeyDown
             : hand == Hand::Mouse ? InputEvent::Type::MouseDown
                                   : InputEvent::Type::TouchDown,
             b);
    }
    void Release(Hand hand, const UIPressable& b) {
        Send(hand == Hand::Key     ? InputEvent::Type::KeyUp
             : hand == Hand::Mouse ? InputEvent::Type::MouseUp
                                   : InputEvent::Type::TouchUp,
             b);
    }
    static int Look(const UIPressable& b) {
        auto* v = dynamic_cast<UIDefaultButtonView*>(b.view.get());
        return v ? v->state : -1;
    }
    HUD* hud = nullptr;
};

TEST_P(HUDPressTest, HeldButtonShowsItsPressedPictureUntilReleased) {
    const HudPress& c = GetParam();
    UIPressable* b = Button(c.button);
    ASSERT_NE(b, nullptr) << c.button;
    ASSERT_FALSE(b->disable()) << "the scheme has not enabled the HUD";
    EXPECT_EQ(Look(*b), UIDefaultButtonView::Normal);
    Press(c.hand, *b);
    for (int i = 0; i < 5; ++i) {
        Frame();
        EXPECT_EQ(Look(*b), UIDefaultButtonView::Pressed) << "frame " << i << " of the hold";
    }
    Release(c.hand, *b);
    Frame();
    EXPECT_EQ(Look(*b), UIDefaultButtonView::Normal);
}

// The key is Space: it is the fire button's; the hands that point press any button.
INSTANTIATE_TEST_SUITE_P(Hands, HUDPressTest,
                         testing::Values(HudPress{"FireByKey", "Fire", Hand::Key},
                                         HudPress{"FireByMouse", "Fire", Hand::Mouse},
                                         HudPress{"FireByFinger", "Fire", Hand::Finger},
                                         HudPress{"UpByMouse", "Up", Hand::Mouse},
                                         HudPress{"DownByFinger", "Down", Hand::Finger},
                                         HudPress{"BombByMouse", "Bomb", Hand::Mouse},
                                         HudPress{"BombByFinger", "Bomb", Hand::Finger}),
                         [](const testing::TestParamInfo<HudPress>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

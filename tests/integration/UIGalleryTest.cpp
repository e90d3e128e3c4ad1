// The UIGallery scene loaded from its data and driven headless with the mouse, as a player at
// a window would: a press that slides off a button and is released there clicks nothing; one
// that slides back on before the release clicks.
#include "screens/testbed/UIGallery.h"

#include "engine/core/Application.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/store/MemoryStore.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class UIGalleryTest : public RuntimeFixture {
protected:
    void SetUp() override {
        frameLength = 1.0 / 60;
        engine::Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
        engine::SceneLoader::Install(rt, SKYREEL_DATA_DIR);
        rt.LoadFirstScene("UIGallery");
        Frame();
        gallery = rt.FindObjectOfType<UIGallery>();
        ASSERT_NE(gallery, nullptr);
    }
    // Mouse events in UI units; the UI camera sits at the origin with one unit per pixel.
    void Mouse(engine::InputEvent::Type type, Vec2 world) {
        engine::InputEvent e;
        e.type = type;
        e.position = world + Vec2(568, 320);
        engine::Input::state().Push(e);
        Frame();
    }
    void Down(Vec2 p) { Mouse(engine::InputEvent::Type::MouseDown, p); }
    void To(Vec2 p) { Mouse(engine::InputEvent::Type::MouseMove, p); }
    void Up(Vec2 p) { Mouse(engine::InputEvent::Type::MouseUp, p); }
    UIGallery* gallery = nullptr;
    const Vec2 defaultButton{-440, 215};
    const Vec2 offButton{-440, 120};
};

TEST_F(UIGalleryTest, SlidingOffAndReleasingClicksNothingSlidingBackClicks) {
    Down(defaultButton);
    To(offButton);
    Up(offButton);
    EXPECT_EQ(gallery->clicks, 0);

    Down(defaultButton);
    To(offButton);
    To(defaultButton);
    Up(defaultButton);
    EXPECT_EQ(gallery->clicks, 1);
    EXPECT_EQ(gallery->lastEvent, "Clicked DefaultButton");
}

TEST_F(UIGalleryTest, SwitchButtonFlipsThePanelsOfTheStatesController) {
    auto* pages = rt.Find("Pages");
    auto* bars = rt.Find("Bars");
    ASSERT_TRUE(pages && bars);
    EXPECT_TRUE(pages->GetComponent<UIElement>()->show());
    EXPECT_FALSE(bars->GetComponent<UIElement>()->show());
    Down({-440, 75});
    Up({-440, 75});
    EXPECT_EQ(gallery->panel, 1);
    EXPECT_FALSE(pages->GetComponent<UIElement>()->show());
    EXPECT_TRUE(bars->GetComponent<UIElement>()->show());
}

TEST_F(UIGalleryTest, PageControllerServesThirteenEntriesOnSixButtons) {
    auto label = [&](int i) {
        auto* o = rt.Find("Entry" + std::to_string(i));
        return o ? o->GetComponent<UIButton>() : nullptr;
    };
    ASSERT_NE(label(0), nullptr);
    Down({-60 + 70, 110 - 85}); // ">"
    Up({-60 + 70, 110 - 85});
    Down({-60 + 70, 110 - 85});
    Up({-60 + 70, 110 - 85});
    // The third page holds entry 13 alone.
    EXPECT_TRUE(label(0)->show());
    EXPECT_FALSE(label(1)->show());
    Down({-180, 175});
    Up({-180, 175});
    EXPECT_EQ(gallery->lastEvent, "Entry 13");
}

TEST_F(UIGalleryTest, JoystickDragReportsItsOffsetAndATapOnThePadCounts) {
    Down({-420, -215});
    To({-390, -195});
    EXPECT_EQ(gallery->lastEvent, "Stick 30, 20");
    Up({-390, -195});
    EXPECT_EQ(gallery->lastEvent, "Stick released");
    Down({-60, -215});
    Up({-60, -215});
    EXPECT_EQ(gallery->taps, 1);
}

} // namespace

namespace {

// The gallery's way back: Escape or a controller's Back, armed by its press and acting on its
// release; the release of a key pressed in the scene before does nothing.
struct BackPress {
    const char* name;
    engine::InputEvent::Type down, up;
    bool pressedHere; // false: pressed before the gallery (re)opened
    bool backToTheMenu;
};

class UIGalleryBackTest : public UIGalleryTest, public testing::WithParamInterface<BackPress> {
protected:
    void Push(engine::InputEvent::Type type) {
        engine::InputEvent e;
        e.type = type;
        e.key = engine::KeyCode::Escape;
        e.button = engine::PadButton::Back;
        engine::Input::state().Push(e);
    }
};

TEST_P(UIGalleryBackTest, EscapeOrBackReleasedGoesToTheMainMenu) {
    const BackPress& c = GetParam();
    Push(c.down);
    // Pressed in the scene before: the gallery is opened again while the key is held.
    if (!c.pressedHere) rt.LoadScene("UIGallery");
    Frame();
    EXPECT_EQ(rt.activeScene().name, "UIGallery") << "acts on the release, not the press";
    Push(c.up);
    Frame();
    Frame();
    EXPECT_EQ(rt.activeScene().name, c.backToTheMenu ? "MainMenu" : "UIGallery");
}

using Type = engine::InputEvent::Type;
INSTANTIATE_TEST_SUITE_P(
    Keys, UIGalleryBackTest,
    testing::Values(BackPress{"Escape", Type::KeyDown, Type::KeyUp, true, true},
                    BackPress{"ControllerBack", Type::PadButtonDown, Type::PadButtonUp, true, true},
                    BackPress{"EscapePressedInTheSceneBefore", Type::KeyDown, Type::KeyUp, false,
                              false},
                    BackPress{"BackPressedInTheSceneBefore", Type::PadButtonDown, Type::PadButtonUp,
                              false, false}),
    [](const testing::TestParamInfo<BackPress>& info) { return std::string(info.param.name); });

} // namespace

// The hand the player used last, and what follows it: controls that fade while the keyboard or
// a game controller flies, and the key hints that name the key or the pad button.
#include "ui/UIInputDevice.h"

#include "UITestScene.h"
#include "engine/core/Application.h"
#include "text/PlaneEditor.h"
#include "text/UIText.h"
#include "text/UITextRenderer.h"
#include "ui/UIButton.h"
#include "ui/UIDeviceFade.h"
#include "ui/UIKeyBinding.h"
#include "ui/UIKeyHint.h"

using namespace uitest;
using Device = UIInputDevice::Device;

namespace {

// Feeds key, mouse and pad events into the input state and checks which device counts as the last
// one used. Events are queued first and take effect in the frame that follows, so the tests push,
// run a frame and then read. Derived fixtures build on this choice: one watches a button's
// pictures fade while keys or a pad are in use, the other watches a hint that names the bound key
// or pad button. The last test checks the short names alone, without a scene.
class UIInputDeviceTest : public UITestScene {
protected:
    void Stick(float up) {
        engine::InputEvent c;
        // The pad is announced before each stick event, so that it counts as connected when the
        // value arrives.
        c.type = engine::InputEvent::Type::PadConnected;
        c.connected = true;
        engine::Input::state().Push(c);
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::PadStick;
        e.value = Vec2(0, up);
        engine::Input::state().Push(e);
    }
    // A frame in which only `use` happens; the device the frame leaves.
    template <class F>
    Device After(F&& use) {
        // The event is only queued here; the frame after it picks the device, so Last must be read
        // last.
        use();
        Frame();
        return UIInputDevice::Last();
    }
};

TEST_F(UIInputDeviceTest, TheLastHandUsedWinsAndMouseMotionAloneChangesNothing) {
    Frame();
    EXPECT_EQ(UIInputDevice::Last(), Device::Pointer) << "a fresh run shows the controls";
    // The steps build on each other: each starts from the device the step before it left, so their
    // order matters.
    EXPECT_EQ(After([&] { Key(engine::KeyCode::Space, true); }), Device::Keys);
    EXPECT_EQ(After([&] { Key(engine::KeyCode::Space, false); }), Device::Keys)
        << "a release is no new use";
    EXPECT_EQ(After([&] { MouseTo(Vec2(100, 50)); }), Device::Keys);
    EXPECT_EQ(After([&] { MouseDown(Vec2(100, 50)); }), Device::Pointer);
    EXPECT_EQ(After([&] { Pad(engine::PadButton::South, true); }), Device::Pad);
    // 0.3 stays inside the dead zone, while the 0.9 further down is past it and takes the device
    // back from the keys.
    EXPECT_EQ(After([&] { Stick(0.3f); }), Device::Pad);
    EXPECT_EQ(After([&] { MouseUp(Vec2(100, 50)); }), Device::Pad);
    EXPECT_EQ(After([&] { Key(engine::KeyCode::W, true); }), Device::Keys);
    EXPECT_EQ(After([&] { Stick(0.9f); }), Device::Pad) << "the stick past its dead zone";
    // The pad was the last device, so both the key and the click would change it. The result shows
    // which of the two wins.
    EXPECT_EQ(After([&] {
                  Key(engine::KeyCode::S, true);
                  MouseDown(Vec2(0, 0));
              }),
              Device::Pointer)
        << "a click wins a frame shared with a key";
}

class UIDeviceFadeTest : public UIInputDeviceTest {
protected:
    void SetUp() override {
        UIInputDeviceTest::SetUp();
        GameObject* button = Make("Button");
        for (const char* name : {"Normal", "Icon"}) {
            GameObject* o = Make(name, button);
            pictures.push_back(o->AddComponent<PlaneEditor>());
        }
        GameObject* hint = Make("Hint", button);
        hint->AddComponent<UITextRenderer>();
        hintText = hint->AddComponent<UIText>();
        fade = Add<UIDeviceFade>(Make("Fade"), [&](UIDeviceFade& f) {
            // The fade gets just the button's object and has to find the two pictures below it by
            // itself. The text hangs under the same button to show that it is left alone.
            f.elements.emplace_back(button);
            f.speed = 2;
        });
        Frame();
    }
    std::vector<PlaneEditor*> pictures;
    UIText* hintText = nullptr;
    UIDeviceFade* fade = nullptr;
};

TEST_F(UIDeviceFadeTest, PicturesFadeWhileKeysFlyAndComeBackAtTheFirstClick) {
    Key(engine::KeyCode::Space, true);
    Frames(10); // 10 frames of 1/60 s at 2 alpha a second: 0.33 of the way
    // Each frame takes off 2 / 60, so ten frames remove 0.333 and leave about 0.667.
    EXPECT_NEAR(pictures[0]->alpha(), 1 - 10.0f / 60 * 2, 1e-3f);
    // Seventy frames at that rate would take off more than 2, so the fade has to stop at its floor
    // of 0.15.
    Frames(60);
    for (PlaneEditor* p : pictures)
        EXPECT_FLOAT_EQ(p->alpha(), 0.15f);
    EXPECT_FLOAT_EQ(hintText->alpha(), 1) << "texts (the key hints) stay readable";
    MouseDown(Vec2(300, 0));
    // Climbing back over 0.85 takes about 26 frames at the same speed, so 60 are enough, and alpha
    // must stop at 1.
    Frames(60);
    for (PlaneEditor* p : pictures)
        EXPECT_FLOAT_EQ(p->alpha(), 1);
}

TEST_F(UIDeviceFadeTest, TheFadeRunsInRealTimeWhileTheGameIsPaused) {
    // With the scale at 0 game time stands still, so a fade that counted game time would never
    // leave 1.
    engine::Time::setTimeScale(0);
    Pad(engine::PadButton::South, true);
    Frames(60);
    EXPECT_FLOAT_EQ(pictures[0]->alpha(), 0.15f);
    // The scale is shared by the whole program, so it is put back by hand. A failed EXPECT doesn't
    // leave the test, so this line still runs.
    engine::Time::setTimeScale(1);
}

class UIKeyHintTest : public UIInputDeviceTest {
protected:
    void SetUp() override {
        UIInputDeviceTest::SetUp();
        GameObject* o = Make("Fire", &manager->gameObject());
        // The object stays inactive until the button and binding are filled in, so that they
        // become active with their keys and size already set.
        o->SetActive(false);
        button = o->AddComponent<UIButton>();
        button->size = Vec2(100, 100);
        binding = o->AddComponent<UIKeyBinding>();
        // The hint names the first key of the list: Return reads "Enter", and Space isn't
        // mentioned.
        binding->keys = {"Return", "Space"};
        binding->gamepadButtons = {"DPadUp"};
        o->SetActive(true);
        GameObject* h = Make("Hint", o);
        h->AddComponent<UITextRenderer>();
        label = h->AddComponent<UIText>();
        hint = Add<UIKeyHint>(h, [&](UIKeyHint& k) {
            k.label = label;
            k.button = button;
            k.binding = binding;
        });
        Frame();
    }
    UIButton* button = nullptr;
    UIKeyBinding* binding = nullptr;
    UIText* label = nullptr;
    UIKeyHint* hint = nullptr;
};

TEST_F(UIKeyHintTest, NamesTheKeyOrThePadButtonOfTheDeviceUsedLast) {
    EXPECT_EQ(label->text(), "Enter");
    // South is pressed merely to make the pad the last device. The hint names the bound DPadUp,
    // not the button that was pressed.
    Pad(engine::PadButton::South, true);
    Frame();
    EXPECT_EQ(label->text(), "D-Up");
    Key(engine::KeyCode::A, true);
    Frame();
    EXPECT_EQ(label->text(), "Enter");
    // A name set on the hint itself replaces the one taken from the binding, although Return is
    // still bound.
    hint->keyText = "Esc";
    Frame();
    EXPECT_EQ(label->text(), "Esc") << "the hint's own name goes first";
}

TEST_F(UIKeyHintTest, FaintAtRestFullWhileItsKeyHoldsTheButtonHiddenWithTheButton) {
    EXPECT_FLOAT_EQ(label->alpha(), 0.45f);
    Key(engine::KeyCode::Return, true);
    // Two frames let the binding take the key and the hint read it, whichever of them updates
    // first.
    Frames(2);
    EXPECT_TRUE(binding->holding());
    EXPECT_FLOAT_EQ(label->alpha(), 1);
    Key(engine::KeyCode::Return, false);
    Frames(2);
    EXPECT_FLOAT_EQ(label->alpha(), 0.45f);
    // Disabling and hiding are tried one after the other. Each is enough to hide the label, which
    // comes back once the button is both enabled and shown.
    button->setDisable(true);
    Frame();
    EXPECT_FALSE(label->show()) << "a disabled button names no key";
    button->setDisable(false);
    button->setShow(false);
    Frame();
    EXPECT_FALSE(label->show());
    button->setShow(true);
    Frame();
    EXPECT_TRUE(label->show());
    // The platform changes last, because the checks above need one that has keys.
    engine::Application::SetPlatform(engine::PlatformKind::Android);
    Frame();
    EXPECT_FALSE(label->show()) << "a phone has no keys to name";
}

TEST(UIKeyHintNames, KeysAndPadButtonsAreSpeltShort) {
    // Known names are shortened, while names without a short form, such as Space and B, come back
    // as they are.
    const std::pair<const char*, const char*> keys[] = {{"Return", "Enter"},     {"Escape", "Esc"},
                                                        {"UpArrow", "Up"},       {"Space", "Space"},
                                                        {"LeftControl", "Ctrl"}, {"B", "B"}};
    for (const auto& [name, shown] : keys)
        EXPECT_EQ(UIKeyHint::KeyLabel(name), shown) << name;
    const std::pair<const char*, const char*> pads[] = {
        {"A", "A"}, {"Start", "Start"}, {"DPadDown", "D-Down"}, {"LeftShoulder", "LB"}};
    for (const auto& [name, shown] : pads)
        EXPECT_EQ(UIKeyHint::PadLabel(name), shown) << name;
}

} // namespace

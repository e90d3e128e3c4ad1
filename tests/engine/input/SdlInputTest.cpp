// SDL events, pushed with SDL_PushEvent and pumped through the SDL input translator into the
// input state, as a window's event loop would. Only SDL's event subsystem runs: no display.

#include "engine/backends/sdl/SdlInput.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives SdlInput with hand-made SDL events and checks what reaches InputState, plus the
// FrameEvents that report leaving and returning. Static helpers queue an event through SDL; Frame
// pumps the queue into the input state and then starts a frame, so a test pushes first and checks
// afterwards. The view set up at the start decides how window positions map to the run's
// coordinates. A second fixture does the same with a virtual controller, whose state SDL must poll
// before the pump.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Drops whatever is already queued, so that a test sees only its own events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // A 1136 × 640 run shown in a window resized to 1920 × 1200: bars above and below.
        SdlInput::View v;
        v.windowWidth = v.drawableWidth = 1920;
        v.windowHeight = v.drawableHeight = 1200;
        // Width is the tighter fit: 1920 / 1136 is about 1.69 against 1200 / 640 = 1.875. The
        // picture is then about 1082 high, leaving bars of about 59 above and below.
        v.picture = FitPicture(1136, 640, 1920, 1200);
        sdl.SetView(v);
        // The lambda holds the fixture, not a copy of the flag, so a test can change mouseHeldNow
        // at a later point and the next sample sees it.
        sdl.sampleHeld = [this](InputEvent& e) { e.mouseHeld = mouseHeldNow; };
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    static void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative value on error, so only 1 will do.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the pixels of
    // mouse events.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    // Only the keycode is filled in, not the scancode, so the translator has to recognise the key
    // by its keycode.
    static void KeyEvent(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        Push(e);
    }
    static void Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    }
    FrameEvents Frame() {
        // Pumping comes before BeginFrame; the other way round the events would show up a frame
        // late.
        FrameEvents ev = sdl.PumpAll(in);
        in.BeginFrame();
        return ev;
    }

    SdlInput sdl;
    InputState in;
    // Plays the part of the real mouse button when sampleHeld asks for it.
    bool mouseHeldNow = false;
};

TEST_F(SdlInputTest, MousePressAndReleaseInOneFrame) {
    Mouse(SDL_MOUSEBUTTONDOWN, 960, 600);
    Mouse(SDL_MOUSEBUTTONUP, 960, 600);
    Frame();
    EXPECT_TRUE(in.mouseDown());
    EXPECT_TRUE(in.mouseUp());
    EXPECT_FALSE(in.mouseHeld());
    // The window's centre is the run's centre, whatever the window's size.
    EXPECT_NEAR(in.mousePosition().x, 568.0f, 1e-3f);
    EXPECT_NEAR(in.mousePosition().y, 320.0f, 1e-3f);
}

TEST_F(SdlInputTest, TwoFingersKeepTheirIds) {
    Finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 22, 0.75f, 0.5f);
    Frame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].fingerId, 0);
    EXPECT_EQ(in.touches()[1].fingerId, 1);
    Finger(SDL_FINGERMOTION, 22, 0.8f, 0.5f);
    Finger(SDL_FINGERUP, 11, 0.25f, 0.5f);
    Frame();
    ASSERT_EQ(in.touchCount(), 2);
    // Finger 11 stays first although its event was pushed second: the list keeps its order, not
    // that of the latest events.
    EXPECT_EQ(in.touches()[0].fingerId, 0);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.touches()[1].fingerId, 1);
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Moved);
    Frame();
    ASSERT_EQ(in.touchCount(), 1);
    // The remaining finger keeps id 1 when it moves up to index 0, so an index is no substitute
    // for the id.
    EXPECT_EQ(in.touches()[0].fingerId, 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(SdlInputTest, EscapeDownAndUpInOneFrameAndTheBackKeyIsEscape) {
    KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
    KeyEvent(SDL_KEYUP, SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(in.GetKey(KeyCode::Escape));
    // Escape was released in the previous frame, so the back key makes a fresh down edge; with no
    // key up pushed it also stays held.
    KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK);
    Frame();
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(in.GetKey(KeyCode::Escape));
}

TEST_F(SdlInputTest, ButtonHeldAcrossAFocusLossIsReleasedOnTheReturn) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Frame();
    EXPECT_TRUE(in.mouseHeld());
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    // Pumps without starting a frame, so the press is still the last state the game saw when the
    // window returns.
    FrameEvents away = sdl.PumpAll(in);
    EXPECT_TRUE(away.wentToBackground);
    EXPECT_TRUE(sdl.inBackground());
    // Released somewhere else; the window never hears of it.
    mouseHeldNow = false;
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    FrameEvents back = Frame();
    EXPECT_TRUE(back.resumed);
    // No SDL button-up was pushed: the up edge comes from the sample taken on the return, which
    // says the button is no longer held.
    EXPECT_TRUE(in.mouseUp());
    EXPECT_FALSE(in.mouseHeld());
    EXPECT_FALSE(in.mouseDown());
}

TEST_F(SdlInputTest, MinimisingIsTheBackgroundUntilRestored) {
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_FOCUS_LOST); // one trip away, not two
    FrameEvents ev = sdl.PumpAll(in);
    EXPECT_TRUE(ev.wentToBackground);
    // Being minimised and lacking focus each keep the app away. Restoring ends only the first, so
    // resumed has to wait for the focus.
    Window(SDL_WINDOWEVENT_RESTORED);
    ev = sdl.PumpAll(in);
    EXPECT_FALSE(ev.resumed) << "restored but still without focus";
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    ev = sdl.PumpAll(in);
    EXPECT_TRUE(ev.resumed);
    EXPECT_FALSE(sdl.inBackground());
}

} // namespace

namespace {

// A virtual game controller plugged in, pushed and pulled out again, through SDL's own
// controller layer (no hardware, no display).
class SdlPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0)
            << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // Controllers are closed while their subsystem still runs; the sdl member is destroyed
        // only after TearDown, when SDL may have shut it down.
        sdl.CloseControllers();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    }
    void Frame() {
        // Polls the devices first, so that changes to the virtual pad are queued as events before
        // the pump reads them.
        SDL_GameControllerUpdate();
        sdl.PumpAll(in);
        in.BeginFrame();
    }
    SdlInput sdl;
    InputState in;
};

TEST_F(SdlPadTest, HotPluggedStickTiltsAndButtonsPress) {
    Frame();
    EXPECT_FALSE(in.hasTiltSource());
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    Frame();
    ASSERT_TRUE(in.padConnected()) << "plugged in while running";
    EXPECT_TRUE(in.hasTiltSource());

    // The test's own handle, used to set the virtual axes and buttons.
    SDL_Joystick* j = SDL_JoystickOpen(index);
    ASSERT_TRUE(j);
    // SDL's stick y grows downward: fully up is -32768.
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 1);
    Frame();
    // The sign is flipped, so fully up gives +1. The tolerance covers a divisor of 32767 as well
    // as 32768.
    EXPECT_NEAR(in.acceleration().y, 1.0f, 1e-4f);
    EXPECT_EQ(in.acceleration().x, 0.0f);
    EXPECT_TRUE(in.GetPadButtonDown(PadButton::South));
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, 1000); // resting slightly off centre
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 0);
    Frame();
    // 1000 of 32768 is about 0.03, which must read as exactly zero, or a resting stick would tilt
    // the game.
    EXPECT_EQ(in.acceleration(), Vec3(0, 0, 0));
    EXPECT_TRUE(in.GetPadButtonUp(PadButton::South));

    SDL_JoystickClose(j);
    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_FALSE(in.padConnected());
    EXPECT_FALSE(in.hasTiltSource());
}

} // namespace

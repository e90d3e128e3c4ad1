// The input state machine, fed engine events directly: touch ids and phases across frames,
// button edges within a frame, the return from the background, the tilt fallbacks.

#include "engine/input/InputState.h"

#include <gtest/gtest.h>

using namespace engine;
using T = InputEvent::Type;

namespace {

// Checks how InputState turns queued InputEvents into per-frame touches, button and key edges,
// mouse movement and acceleration. Small builders fill in just the event fields a test needs; the
// fixture pushes a frame's events in order, and BeginFrame then settles what that frame reports.
// The fixture's state lives through a whole test, so later frames also check what is carried over
// or dropped. The button table uses a fresh state per case instead.
InputEvent Finger(T type, int64_t finger, Vec2 pos = {0, 0}) {
    InputEvent e;
    e.type = type;
    e.finger = finger;
    e.position = pos;
    return e;
}
InputEvent Simple(T type) {
    InputEvent e;
    e.type = type;
    return e;
}
InputEvent Key(T type, KeyCode k) {
    InputEvent e;
    e.type = type;
    e.key = k;
    return e;
}

class InputStateTest : public ::testing::Test {
protected:
    // Feeds a frame's events and starts the frame.
    void Frame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& e : events)
            in.Push(e);
        // BeginFrame comes after the pushes, so the events count for the frame that starts here.
        in.BeginFrame();
    }
    // Prints the touches as id:phase in list order, so one string comparison checks count, order,
    // ids and phases together. The phases are 0 began, 1 moved, 2 stationary, 3 ended, 4
    // cancelled.
    std::string Phases() const {
        std::string s;
        for (const Touch& t : in.touches())
            s += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + " ";
        return s;
    }
    InputState in;
};

TEST_F(InputStateTest, TouchPhasesAcrossFrames) {
    Frame({Finger(T::TouchDown, 7, {10, 10})});
    EXPECT_EQ(Phases(), "0:0 ");
    // A new touch has no earlier position, so landing at (10, 10) is not a move of (10, 10).
    EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(0, 0));
    Frame({});
    EXPECT_EQ(Phases(), "0:2 "); // stationary
    Frame({Finger(T::TouchMove, 7, {13, 14})});
    EXPECT_EQ(Phases(), "0:1 ");
    EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(3, 4));
    EXPECT_EQ(in.touches()[0].position, Vec2(13, 14));
    Frame({Finger(T::TouchUp, 7, {13, 14})});
    EXPECT_EQ(Phases(), "0:3 ");
    // An ended touch is listed for one frame and drops out at the next, even when no event
    // arrives.
    Frame({});
    EXPECT_EQ(Phases(), "");
}

TEST_F(InputStateTest, TouchThatStartsAndEndsBetweenFramesBeginsThenEnds) {
    Frame({Finger(T::TouchDown, 1, {5, 5}), Finger(T::TouchUp, 1, {6, 5})});
    EXPECT_EQ(Phases(), "0:0 ");
    // The end was held over from the previous batch and comes out in this empty frame; merging the
    // two would hide a quick tap.
    Frame({});
    EXPECT_EQ(Phases(), "0:3 ");
    Frame({});
    EXPECT_EQ(Phases(), "");
}

TEST_F(InputStateTest, FingerIdsAreTheSmallestFreeAndKeptWhileDown) {
    Frame({Finger(T::TouchDown, 100), Finger(T::TouchDown, 200)});
    EXPECT_EQ(Phases(), "0:0 1:0 ");
    Frame({Finger(T::TouchUp, 100)});
    EXPECT_EQ(Phases(), "0:3 1:2 ");
    // Id 0 is free only after its end has been reported.
    Frame({Finger(T::TouchDown, 300)});
    // The list runs by arrival, not by id: finger 200 (id 1) came before finger 300, which takes
    // the freed id 0.
    EXPECT_EQ(Phases(), "1:2 0:0 ");
    Frame({Finger(T::TouchDown, 400)});
    EXPECT_EQ(Phases(), "1:2 0:2 2:0 ");
}

TEST_F(InputStateTest, HeldTouchComesBackCancelledAfterTheBackground) {
    Frame({Finger(T::TouchDown, 1, {3, 3})});
    InputEvent back = Simple(T::Foreground);
    // The move made while away does not show as moved (1), and no TouchUp is needed: the trip
    // itself ends the touch.
    Frame({Simple(T::Background), Finger(T::TouchMove, 1, {9, 9}), back});
    EXPECT_EQ(Phases(), "0:4 ");
    Frame({});
    EXPECT_EQ(Phases(), "");
}

TEST_F(InputStateTest, ButtonEdgesWithinOneFrame) {
    struct Case {
        const char* name;
        // Down and up record edges seen during the frame, while held is the state after the last
        // event. Press then release therefore gives down and up but not held.
        std::vector<T> events; // MouseDown / MouseUp
        bool heldBefore;
        bool down, held, up;
    } cases[] = {
        {"press", {T::MouseDown}, false, true, true, false},
        {"press and release", {T::MouseDown, T::MouseUp}, false, true, false, true},
        {"release and press again", {T::MouseUp, T::MouseDown}, true, true, true, true},
        {"held, nothing new", {}, true, false, true, false},
        {"release", {T::MouseUp}, true, false, false, true},
        {"stray release", {T::MouseUp}, false, false, false, false},
    };
    for (const Case& c : cases) {
        InputState s;
        if (c.heldBefore) {
            s.Push(Simple(T::MouseDown));
            // Uses up the setup press's edge; without this frame "held, nothing new" would also
            // report down.
            s.BeginFrame();
        }
        for (T t : c.events)
            s.Push(Simple(t));
        s.BeginFrame();
        EXPECT_EQ(s.mouseDown(), c.down) << c.name;
        EXPECT_EQ(s.mouseHeld(), c.held) << c.name;
        EXPECT_EQ(s.mouseUp(), c.up) << c.name;
    }
}

TEST_F(InputStateTest, KeysHaveTheSameEdgesAndRepeatsAreNotNewPresses) {
    Frame({Key(T::KeyDown, KeyCode::Escape), Key(T::KeyUp, KeyCode::Escape)});
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(in.GetKey(KeyCode::Escape));
    Frame({Key(T::KeyDown, KeyCode::Space)});
    Frame({Key(T::KeyDown, KeyCode::Space)}); // auto-repeat
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(in.GetKey(KeyCode::Space));
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
}

TEST_F(InputStateTest, ButtonsAreResampledOnTheReturn) {
    Frame({Simple(T::MouseDown), Key(T::KeyDown, KeyCode::W)});
    InputEvent back = Simple(T::Foreground); // nothing held any more
    // The return event carries a snapshot of held keys, indexed by key code. W is missing from it
    // and gets an up edge; Space is in it and gets a down edge without a KeyDown.
    back.keysHeld.set(static_cast<size_t>(KeyCode::Space));
    // Events while away never reach the game; the return says what is held.
    Frame({Simple(T::Background), Simple(T::MouseUp), Key(T::KeyDown, KeyCode::B), back});
    EXPECT_TRUE(in.mouseUp());
    EXPECT_FALSE(in.mouseHeld());
    EXPECT_TRUE(in.GetKeyUp(KeyCode::W));
    EXPECT_FALSE(in.GetKey(KeyCode::B));
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Space));
}

TEST_F(InputStateTest, MouseMovementIsPixelsThisFrame) {
    InputEvent m = Simple(T::MouseMove);
    m.position = Vec2(100, 50);
    Frame({m});
    EXPECT_EQ(in.mouseDelta(), Vec2(0, 0)) << "first sight of the mouse is not a move";
    m.position = Vec2(90, 70);
    Frame({m});
    // New position minus the last one: 90 - 100 = -10 and 70 - 50 = 20.
    EXPECT_EQ(in.mouseDelta(), Vec2(-10, 20));
    Frame({});
    EXPECT_EQ(in.mouseDelta(), Vec2(0, 0));
}

TEST_F(InputStateTest, AccelerationFallsBackToTheStickThenToZero) {
    EXPECT_FALSE(in.hasTiltSource());
    EXPECT_EQ(in.acceleration(), Vec3(0, 0, 0));
    InputEvent pad = Simple(T::PadConnected);
    pad.connected = true;
    InputEvent stick = Simple(T::PadStick);
    stick.value = Vec2(0.3f, 1.0f);
    Frame({pad, stick});
    EXPECT_TRUE(in.hasTiltSource());
    // The stick's x of 0.3 is too small to count and reads as 0, while the full 1.0 on y passes
    // through as 1.
    EXPECT_EQ(in.acceleration(), Vec3(0, 1, 0));
    stick.value = Vec2(0, 0);
    Frame({stick});
    EXPECT_EQ(in.acceleration(), Vec3(0, 0, 0));
    in.SetSensorPresent(true);
    InputEvent accel = Simple(T::Accelerometer);
    accel.value3 = Vec3(0, 0, -1);
    // The pad is still connected with its stick at zero, so this value can come only from the
    // sensor.
    Frame({accel});
    EXPECT_EQ(in.acceleration(), Vec3(0, 0, -1)) << "a sensor wins over the stick";
    pad.connected = false;
    // With sensor and pad both gone, the last reading of (0, 0, -1) must not linger.
    in.SetSensorPresent(false);
    Frame({pad});
    EXPECT_FALSE(in.hasTiltSource());
    EXPECT_EQ(in.acceleration(), Vec3(0, 0, 0));
}

} // namespace

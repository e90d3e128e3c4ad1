#pragma once
// The input of one frame, built from platform events. A pure state machine: backends feed it
// events as they arrive and call `BeginFrame` once at the start of each frame; the frame's
// values then stay constant until the next call. Positions are in the run's screen pixels,
// origin at the bottom left.
//
// Touch phases across frames (events arriving between frame k-1 and frame k):
//
//   events before frame k        frame k       frame k+1
//   down                         Began         Moved / Stationary
//   down, up                     Began         Ended (then the id is free)
//   (held) move                  Moved         Stationary if nothing more
//   (held) up                    Ended         gone
//   (held) focus lost .. back    Cancelled     gone
//
// Buttons and keys (mouse left, any key, any pad button), events within one frame:
//
//   press                down=1 held=1 up=0
//   press, release       down=1 held=0 up=1
//   release, press       down=1 held=1 up=1
//   held across a pause, released while away: the frame after the return has up=1 held=0.

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace engine {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};
};

struct InputEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        MouseMove,
        MouseDown,
        MouseUp,
        KeyDown,
        KeyUp,
        PadButtonDown,
        PadButtonUp,
        PadStick,      // left stick: value = (x right, y up), each in [-1, 1]
        PadConnected,  // a controller came or went: connected says which
        Accelerometer, // value3 in g, device frame
        Background,    // focus lost or minimised
        Foreground,    // back; carries the held state sampled afresh
    };
    Type type = Type::MouseMove;
    int64_t finger = 0; // the platform's finger key (not the reported id)
    Vec2 position{0.0f};
    Vec2 value{0.0f};
    Vec3 value3{0.0f};
    KeyCode key = KeyCode::None;
    PadButton button = PadButton::South;
    bool connected = false;
    // Foreground only: what is held now.
    bool mouseHeld = false;
    std::bitset<static_cast<size_t>(KeyCode::Count)> keysHeld;
    std::bitset<static_cast<size_t>(PadButton::Count)> padHeld;
};

class InputState {
public:
    void Push(const InputEvent& e) { queue_.push_back(e); }
    // Applies the queued events and fixes this frame's values.
    void BeginFrame();
    // Forgets everything (a new run).
    void Reset();

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }

    bool mouseDown() const { return mouse_.down; }
    bool mouseHeld() const { return mouse_.held; }
    bool mouseUp() const { return mouse_.up; }
    Vec2 mousePosition() const { return mousePos_; }
    // Pixels moved this frame, x right, y up.
    Vec2 mouseDelta() const { return mouseDelta_; }

    bool GetKeyDown(KeyCode k) const { return key(k).down; }
    bool GetKey(KeyCode k) const { return key(k).held; }
    bool GetKeyUp(KeyCode k) const { return key(k).up; }

    bool GetPadButtonDown(PadButton b) const { return pad(b).down; }
    bool GetPadButton(PadButton b) const { return pad(b).held; }
    bool GetPadButtonUp(PadButton b) const { return pad(b).up; }
    bool padConnected() const { return padConnected_; }
    Vec2 padStick() const { return padConnected_ ? stick_ : Vec2(0.0f); }

    // In g: the sensor when there is one, else (0, stick up, 0) from a controller, else zero.
    Vec3 acceleration() const;
    bool hasTiltSource() const { return hasSensor_ || padConnected_; }
    void SetSensorPresent(bool present) { hasSensor_ = present; }

    bool inBackground() const { return background_; }

private:
    struct Button {
        bool down = false, held = false, up = false;
        bool raw = false; // state after the events seen so far
    };
    struct LiveTouch {
        int64_t key = 0;
        int id = 0;
        Vec2 position{0.0f};
        Vec2 lastReported{0.0f};
        bool reported = false;  // has appeared in a frame
        bool lifted = false;    // up event seen
        bool cancelled = false; // lost to the background
        bool finished = false;  // ended/cancelled already reported: remove next frame
    };

    // A press while already held is a key repeat: not a new down.
    static void Press(Button& b) {
        if (!b.raw) b.down = true;
        b.raw = true;
    }
    static void Release(Button& b) {
        if (b.raw) b.up = true;
        b.raw = false;
    }
    static void Resample(Button& b, bool heldNow) {
        if (b.raw && !heldNow) b.up = true;
        if (!b.raw && heldNow) b.down = true;
        b.raw = heldNow;
    }
    const Button& key(KeyCode k) const { return keys_[static_cast<size_t>(k)]; }
    const Button& pad(PadButton b) const { return padButtons_[static_cast<size_t>(b)]; }
    int SmallestFreeId() const;
    LiveTouch* FindLive(int64_t key);
    // The steps of BeginFrame, in order.
    void StartFrame(); // frees finished fingers, clears last frame's edges
    void Apply(const InputEvent& e);
    void LatchButtons();
    void TrackMouse();
    void ReportTouches();

    std::vector<InputEvent> queue_;
    std::vector<LiveTouch> live_;
    std::vector<Touch> touches_;
    Button mouse_;
    Vec2 mousePos_{0.0f}, mouseDelta_{0.0f}, lastMousePos_{0.0f};
    bool mouseSeen_ = false;
    bool mouseTracked_ = false;
    std::array<Button, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::array<Button, static_cast<size_t>(PadButton::Count)> padButtons_{};
    Vec2 stick_{0.0f};
    bool padConnected_ = false;
    bool hasSensor_ = false;
    Vec3 sensor_{0.0f};
    bool background_ = false;
};

} // namespace engine

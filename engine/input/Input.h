#pragma once
// The game's view of input: the current frame's values of the one InputState the runtime
// feeds (see InputState.h for the frame-by-frame rules).

#include "engine/input/InputState.h"

#include <string>

namespace engine {

class Input {
public:
    static InputState& state();

    static int touchCount() { return state().touchCount(); }
    // Touches in order of touch-down; out-of-range indices give a default touch.
    static Touch GetTouch(int index);

    // Only the left button (0) exists; other buttons read false.
    static bool GetMouseButtonDown(int button) { return button == 0 && state().mouseDown(); }
    static bool GetMouseButton(int button) { return button == 0 && state().mouseHeld(); }
    static bool GetMouseButtonUp(int button) { return button == 0 && state().mouseUp(); }
    static Vec2 mousePosition() { return state().mousePosition(); }
    // "Mouse X" and "Mouse Y": pixels moved this frame (y up); any other name reads 0.
    static float GetAxis(const std::string& name);

    static bool GetKeyDown(KeyCode k) { return state().GetKeyDown(k); }
    static bool GetKey(KeyCode k) { return state().GetKey(k); }
    static bool GetKeyUp(KeyCode k) { return state().GetKeyUp(k); }

    static bool GetPadButtonDown(PadButton b) { return state().GetPadButtonDown(b); }
    static bool GetPadButton(PadButton b) { return state().GetPadButton(b); }
    static bool GetPadButtonUp(PadButton b) { return state().GetPadButtonUp(b); }
    static bool padConnected() { return state().padConnected(); }
    static Vec2 padStick() { return state().padStick(); }

    static Vec3 acceleration() { return state().acceleration(); }
    static bool hasTiltSource() { return state().hasTiltSource(); }
};

} // namespace engine

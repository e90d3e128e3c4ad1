// Keys and game-controller buttons that press the on-screen button on the same object, so a
// keyboard player presses the very buttons a finger would: the HUD shows the press, repeat
// buttons report every frame, and a click comes on release. A binding acts exactly as a touch
// held at the button's centre and delivered straight to it (bypassing the routers, so it never
// takes a finger's touch id).
//
// Per frame, with "any" over every bound key and pad button:
//
//   input this frame          binding idle                      binding holding
//   went down                 began (if the button takes new    -
//                             touches: shown, not disabled),
//                             then as below
//   held                      -                                 stationary
//   not held (released)       -                                 ended, idle again
//
// So the press frame gives began + stationary (a repeat button's first onPressed comes in that
// frame, as with the mouse), a press and release within one frame gives began + ended (a
// click), and a disabled or hidden button ignores a new press. Like a finger, a press already
// held keeps going when the button is disabled meanwhile. Disabling the binding while it holds
// delivers cancelled (no click).
//
// Names: keys "Up" "Down" "Left" "Right" (or "UpArrow" ...), "Space", "Escape", "Return" /
// "Enter", "Tab", "Backspace", "A".."Z", "0".."9", "F1".."F12", "LeftShift", "RightShift",
// "Shift", "LeftControl", "RightControl", "Ctrl", "LeftAlt", "RightAlt", "Alt"; pad buttons "A"
// "B" "X" "Y" (south, east, west, north), "Back", "Start", "LeftShoulder", "RightShoulder",
// "DPadUp" "DPadDown" "DPadLeft" "DPadRight", "LeftStick", "RightStick".
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "ui/UIEventListener.h"

#include <string>
#include <vector>

class UIKeyBinding : public engine::Behaviour {
    SKY_COMPONENT(UIKeyBinding, engine::Behaviour)

    // The id the synthetic touch carries: never a finger's or the mouse's.
    static constexpr int KEY_TOUCH_ID = -1;

    std::vector<std::string> keys;
    std::vector<std::string> gamepadButtons;

    // Every key a name stands for ("Ctrl" is both control keys); empty for an unknown name.
    static std::vector<engine::KeyCode> KeysNamed(const std::string& name);
    static std::vector<engine::PadButton> PadButtonsNamed(const std::string& name);

    // Whether the binding is holding its button now.
    bool holding() const { return holding_; }

    void OnEnable() override { Resolve(); }
    void Update() override;
    void OnDisable() override;

private:
    void Resolve();
    UIEventListener* Target() const;
    void Send(UIEventListener& target, engine::TouchPhase phase) const;

    std::vector<engine::KeyCode> keyCodes_;
    std::vector<engine::PadButton> padButtons_;
    bool holding_ = false;
};

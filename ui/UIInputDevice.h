// Which hand the player used last: a pointer (a touch or a mouse click), the keyboard or a game
// controller. The last one wins; a fresh run counts as a pointer, so the on-screen controls
// start fully visible. Kept per runtime and sampled at most once a frame, by whoever asks first
// (the screens ask every frame, so no press is missed while they run).
//
//   this frame's input                          becomes
//   a touch begins, or the mouse button goes down   Pointer
//   any key goes down                                Keys
//   any pad button goes down, the stick leaves its   Pad
//   dead zone (|stick| > 0.5)
//
// Mouse motion alone changes nothing: a mouse resting on the desk must not bring the buttons
// back while the player flies with the keys.
#pragma once

#include <cstdint>

namespace engine {
class Runtime;
}

class UIInputDevice {
public:
    enum class Device { Pointer, Keys, Pad };

    explicit UIInputDevice(engine::Runtime&) {}

    // The current runtime's last device, brought up to this frame.
    static Device Last();
    // Whether this frame's input came from a device of that kind (before Last decides).
    static bool PointerUsed();
    static bool KeysUsed();
    static bool PadUsed();

private:
    void Sample();
    Device last_ = Device::Pointer;
    uint64_t sampledFrame_ = UINT64_MAX;
};

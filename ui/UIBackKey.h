// The device's back key as full-screen screens read it: Escape on a keyboard, Back on a game
// controller. It arms on a press seen while its owner runs and acts on the release, so a press
// held across the scene switch that opened the screen does not also close it.
#pragma once

class UIBackKey {
public:
    // Once a frame: true on the frame an armed key is released (and disarmed again).
    bool Released();
    // Pressed while its owner ran and not yet released.
    bool armed() const { return armed_; }
    // Forgets a press: for an owner that has just come up, so a press made before does not count.
    void Reset() { armed_ = false; }

private:
    bool armed_ = false;
};

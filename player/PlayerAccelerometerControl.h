// The tilt scheme: the device's tilt steers (no dead zone: any deviation turns), the fire button
// shoots on every frame it is held, the bomb button drops one bomb per click. It leaves the climb
// and dive buttons alone; they stay disabled from the button scheme's release.
#pragma once

#include "engine/core/Ref.h"
#include "player/Accelerometer.h"
#include "player/ControlButtons.h"
#include "player/PlayerControl.h"

class PlayerAccelerometerControl : public PlayerControl {
    SKY_COMPONENT(PlayerAccelerometerControl, PlayerControl)

public:
    engine::Ref<Accelerometer> accelerometer;
    float sensitivity = 0.06f; // pitch command per g of deviation

    // Also switches the accelerometer on and off with the plane.
    void Init(Target* airplane) override;
    void Release() override;
    void Update() override;

protected:
    std::vector<ControlButtons::Button*> SchemeButtons(ControlButtons& b) override {
        return {&b.fireButton, &b.bombButton};
    }
    void Subscribe(ControlButtons& buttons) override;

private:
    void OnFire();
};

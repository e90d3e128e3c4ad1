/*
 * Turns accelerometer readings into a steering command on each Update, while firing and bombing
 * come from HUD button events. The base Init and Release set and clear the plane, and Update sends
 * nothing without one.
 */
#include "player/PlayerAccelerometerControl.h"

#include "engine/core/FieldCodecs.h"
#include "player/AirplaneBridge.h"

#include <algorithm>

SKY_REFLECT(PlayerAccelerometerControl) {
    SKY_FIELD(accelerometer).Required("needs the Accelerometer");
    SKY_FIELD(sensitivity);
}

void PlayerAccelerometerControl::Init(Target* airplane) {
    PlayerControl::Init(airplane);
    if (Accelerometer* a = accelerometer.get()) a->setEnabled(true);
}

void PlayerAccelerometerControl::Release() {
    PlayerControl::Release();
    if (Accelerometer* a = accelerometer.get()) a->setEnabled(false);
}

void PlayerAccelerometerControl::Subscribe(ControlButtons& buttons) {
    buttons.fireButton.onPressed.Subscribe(this, &PlayerAccelerometerControl::OnFire);
    // OnBomb is declared in PlayerControl, so its member pointer has that class's type and the
    // object is cast to match.
    buttons.bombButton.onClicked.Subscribe(static_cast<PlayerControl*>(this),
                                           &PlayerAccelerometerControl::OnBomb);
}

void PlayerAccelerometerControl::Update() {
    Target* p = plane.get();
    const Accelerometer* a = accelerometer.get();
    if (!p || !a) return;
    // With sensitivity 0.06, a y of 5 gives 0.3 and sends -0.3; a y of 20 gives 1.2, is held at 1
    // and sends -1.
    float c = std::clamp(a->acceleration().y * sensitivity, -1.f, 1.f);
    AirplaneBridge::Move(p, {0, -c, 0});
}

void PlayerAccelerometerControl::OnFire() {
    AirplaneBridge::Fire(plane.get());
}

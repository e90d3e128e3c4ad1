#include "player/PlayerAccelerometerControl.h"

#include "engine/core/FieldCodecs.h"
#include "player/AirplaneBridge.h"

#include <algorithm>

SKY_REFLECT(PlayerAccelerometerControl) {
    SKY_FIELD(accelerometer).Required("needs the Accelerometer");
    SKY_FIELD(sensitivity);
}

void PlayerAccelerometerControl::Init(Target* airplane) {
    plane = airplane;
    if (Accelerometer* a = accelerometer.get()) a->setEnabled(true);
    SetButtons(true);
}

void PlayerAccelerometerControl::Release() {
    plane = nullptr;
    if (Accelerometer* a = accelerometer.get()) a->setEnabled(false);
    SetButtons(false);
}

void PlayerAccelerometerControl::SetButtons(bool enabled) {
    ControlButtons* buttons = hud.get();
    if (!buttons) return;
    buttons->fireButton.setDisable(!enabled);
    buttons->bombButton.setDisable(!enabled);
}

void PlayerAccelerometerControl::Start() {
    hud = ControlButtons::Find();
    ControlButtons* buttons = hud.get();
    if (!buttons) return;
    buttons->fireButton.onPressed.Subscribe(this, &PlayerAccelerometerControl::OnFire);
    buttons->bombButton.onClicked.Subscribe(this, &PlayerAccelerometerControl::OnBomb);
}

void PlayerAccelerometerControl::Update() {
    Target* p = plane.get();
    const Accelerometer* a = accelerometer.get();
    if (!p || !a) return;
    float c = std::clamp(a->acceleration().y * sensitivity, -1.f, 1.f);
    AirplaneBridge::Move(p, {0, -c, 0});
}

void PlayerAccelerometerControl::OnFire() {
    AirplaneBridge::Fire(plane.get());
}

void PlayerAccelerometerControl::OnBomb() {
    AirplaneBridge::DropBomb(plane.get());
}

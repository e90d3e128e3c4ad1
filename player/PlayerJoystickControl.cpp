#include "player/PlayerJoystickControl.h"

#include "engine/core/FieldCodecs.h"
#include "player/AirplaneBridge.h"

SKY_REFLECT(PlayerJoystickControl) {}

void PlayerJoystickControl::Init(Target* airplane) {
    plane = airplane;
    SetButtons(true);
}

void PlayerJoystickControl::Release() {
    plane = nullptr;
    SetButtons(false);
}

void PlayerJoystickControl::SetButtons(bool enabled) {
    ControlButtons* buttons = hud.get();
    if (!buttons) return;
    buttons->upButton.setDisable(!enabled);
    buttons->downButton.setDisable(!enabled);
    buttons->fireButton.setDisable(!enabled);
    buttons->bombButton.setDisable(!enabled);
}

void PlayerJoystickControl::Start() {
    hud = ControlButtons::Find();
    ControlButtons* buttons = hud.get();
    if (!buttons) return;
    buttons->upButton.onPressed.Subscribe(this, &PlayerJoystickControl::OnUp);
    buttons->upButton.onReleased.Subscribe(this, &PlayerJoystickControl::OnStraight);
    buttons->downButton.onPressed.Subscribe(this, &PlayerJoystickControl::OnDown);
    buttons->downButton.onReleased.Subscribe(this, &PlayerJoystickControl::OnStraight);
    buttons->fireButton.onPressed.Subscribe(this, &PlayerJoystickControl::OnFire);
    buttons->bombButton.onClicked.Subscribe(this, &PlayerJoystickControl::OnBomb);
}

void PlayerJoystickControl::OnUp() {
    AirplaneBridge::Move(plane.get(), {0, 1, 0});
}

void PlayerJoystickControl::OnDown() {
    AirplaneBridge::Move(plane.get(), {0, -1, 0});
}

void PlayerJoystickControl::OnStraight() {
    AirplaneBridge::Move(plane.get(), {0, 0, 0});
}

void PlayerJoystickControl::OnFire() {
    Target* p = plane.get();
    if (!p) return;
    AirplaneBridge::Fire(p);
    if (AirplaneBridge::gunOverheat(p) > 1) onOverheat.Raise();
}

void PlayerJoystickControl::OnBomb() {
    AirplaneBridge::DropBomb(plane.get());
}

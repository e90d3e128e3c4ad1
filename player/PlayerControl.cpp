/*
 * Runs the steps common to the control schemes. Start has to find the HUD before Init can enable
 * anything, because SetButtons does nothing without it.
 */
#include "player/PlayerControl.h"

#include "engine/core/FieldCodecs.h"
#include "player/AirplaneBridge.h"

SKY_REFLECT(PlayerControl) {
    r.Abstract();
}

void PlayerControl::Init(Target* airplane) {
    plane = airplane;
    SetButtons(true);
}

void PlayerControl::Release() {
    plane = nullptr;
    SetButtons(false);
}

void PlayerControl::Start() {
    hud = ControlButtons::Find();
    // Release doesn't undo these subscriptions, so handlers on a button shared with another scheme
    // can still run while plane is null.
    if (ControlButtons* buttons = hud.get()) Subscribe(*buttons);
}

void PlayerControl::SetButtons(bool enabled) {
    ControlButtons* buttons = hud.get();
    if (!buttons) return;
    for (ControlButtons::Button* b : SchemeButtons(*buttons))
        b->setDisable(!enabled);
}

void PlayerControl::OnBomb() {
    AirplaneBridge::DropBomb(plane.get());
}

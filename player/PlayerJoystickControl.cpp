/*
 * Translates HUD button events into steering, fire and bomb commands for the plane. Nothing is
 * polled per frame here: steering changes only when a climb or dive button reports a press or a
 * release.
 */
#include "player/PlayerJoystickControl.h"

#include "engine/core/FieldCodecs.h"
#include "player/AirplaneBridge.h"
#include "sound/SoundManager.h"

SKY_REFLECT(PlayerJoystickControl) {}

void PlayerJoystickControl::Subscribe(ControlButtons& buttons) {
    buttons.upButton.onPressed.Subscribe(this, &PlayerJoystickControl::OnUp);
    buttons.upButton.onReleased.Subscribe(this, &PlayerJoystickControl::OnStraight);
    buttons.downButton.onPressed.Subscribe(this, &PlayerJoystickControl::OnDown);
    buttons.downButton.onReleased.Subscribe(this, &PlayerJoystickControl::OnStraight);
    buttons.fireButton.onPressed.Subscribe(this, &PlayerJoystickControl::OnFire);
    // The cast matches the object to OnBomb's declaring class, PlayerControl.
    buttons.bombButton.onClicked.Subscribe(static_cast<PlayerControl*>(this),
                                           &PlayerJoystickControl::OnBomb);
}

void PlayerJoystickControl::OnUp() {
    // Full climb: 1 is also the limit to which the tilt scheme clamps its command.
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
    // The fire button is shared between schemes and stays subscribed after Release, so a press can
    // arrive here with no plane, and gunOverheat should not be asked about one.
    if (!p) return;
    AirplaneBridge::Fire(p);
    // Unforced: held fire asks on every report, and the hiss plays out before it starts again.
    if (AirplaneBridge::gunOverheat(p) > 1) SoundManager::PlayOverheat(false);
}

/*
 * Chooses one control scheme from the stored number and hands it the plane. OnUnitSet reads the
 * number afresh each time, so a changed setting takes effect at the next call, not in mid-flight.
 */
#include "player/PlayerControlController.h"

#include "engine/core/FieldCodecs.h"
#include "engine/store/KeyValueStore.h"
#include "player/PlayerAccelerometerControl.h"
#include "player/PlayerJoystickControl.h"
#include "player/TiltInput.h"

SKY_REFLECT(PlayerControlController) {
    SKY_FIELD(playerControls).Required("needs the control schemes, indexed by number");
}

int PlayerControlController::playerControlType() {
    return engine::Store().GetInt(KEY, 0);
}

void PlayerControlController::setPlayerControlType(int value) {
    engine::Store().SetInt(KEY, value);
}

bool PlayerControlController::tiltAvailable() {
    return TiltInput::hasTiltSource();
}

int PlayerControlController::SchemeIndex(int stored) const {
    int count = static_cast<int>(playerControls.size());
    // -1 means there is no scheme at all; OnUnitSet checks for it before indexing.
    if (count == 0) return -1;
    int t = stored >= 0 && stored < count ? stored : 0;
    // With a list of buttons then tilt and no tilt source, a stored 1 returns 0. If the list has
    // no button scheme, the tilt index is kept.
    if (dynamic_cast<PlayerAccelerometerControl*>(playerControls[t].get()) && !tiltAvailable())
        for (int i = 0; i < count; ++i)
            if (dynamic_cast<PlayerJoystickControl*>(playerControls[i].get())) return i;
    return t;
}

void PlayerControlController::OnUnitSet(AObject* listened) {
    Target* plane = dynamic_cast<Target*>(listened);
    int t = SchemeIndex(playerControlType());
    // A null plane releases every scheme, the chosen one included; otherwise the chosen one is
    // skipped here and only gets Init.
    for (int i = 0; i < static_cast<int>(playerControls.size()); ++i)
        if (!plane || i != t)
            if (PlayerControl* c = playerControls[i].get()) c->Release();
    if (plane && t >= 0)
        if (PlayerControl* c = playerControls[t].get()) c->Init(plane);
}

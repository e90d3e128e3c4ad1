/*
 * Copies the plane's position, but not its rotation, to the listener's transform on each fixed
 * step, provided both references are set.
 */
#include "player/PlayerAudioListener.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(PlayerAudioListener) {
    SKY_FIELD(audioListenerLocation);
}

void PlayerAudioListener::FixedUpdate() {
    AObject* plane = airplane.get();
    engine::Transform* location = audioListenerLocation.get();
    if (plane && location) location->setPosition(plane->position());
}

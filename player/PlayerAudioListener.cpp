#include "player/PlayerAudioListener.h"

SKY_REFLECT(PlayerAudioListener) {
    r.Field("audioListenerLocation", &PlayerAudioListener::audioListenerLocation);
}

void PlayerAudioListener::FixedUpdate() {
    AObject* plane = airplane.get();
    engine::Transform* location = audioListenerLocation.get();
    if (plane && location) location->setPosition(plane->position());
}

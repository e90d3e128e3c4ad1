/*
 * Enters the listener in the runtime's AudioWorld while it is enabled, and exposes the master
 * volume, a static shared by all worlds.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioWorld.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

namespace {
AudioWorld& World() {
    return Runtime::Current().Service<AudioWorld>();
}
} // namespace

SKY_REFLECT(AudioListener) {}

float AudioListener::volume() {
    return AudioWorld::masterVolume;
}
void AudioListener::setVolume(float v) {
    // Clamping here keeps the shared gain from amplifying or turning negative.
    AudioWorld::masterVolume = std::clamp(v, 0.0f, 1.0f);
}
void AudioListener::OnEnable() {
    World().Register(this);
}
void AudioListener::OnDisable() {
    World().Unregister(this);
}

} // namespace engine

/*
 * Computes linear distance falloff and forwards the master volume to AudioListener, which holds
 * the clamping.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"

namespace engine {

float LinearRolloff(float d, float minDistance, float maxDistance) {
    if (d <= minDistance) return 1.0f;
    // Rejecting an empty or inverted span here also keeps the division below from dividing by
    // zero.
    if (d >= maxDistance || maxDistance <= minDistance) return 0.0f;
    // With min 1 and max 5, distance 2 gives 0.75.
    return 1.0f - (d - minDistance) / (maxDistance - minDistance);
}

void Audio::SetMasterVolume(float v) {
    AudioListener::setVolume(v);
}
float Audio::masterVolume() {
    return AudioListener::volume();
}

} // namespace engine

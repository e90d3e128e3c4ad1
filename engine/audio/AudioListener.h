#pragma once
// Where sounds are heard from: the first enabled listener of the scene.

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
    SKY_COMPONENT(AudioListener, Behaviour)

    // The master volume, 0..1: 0 silences everything while playback goes on.
    static float volume();
    static void setVolume(float v);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

#pragma once
// A sound source on an object.
//
// A source is 2D (heard at master × volume wherever the listener is) until it is given a
// linear rolloff between a minimum and a maximum distance; then it is 3D:
//   heard = master × volume × rolloff(d),  rolloff = 1 up to min, 1 − (d − min)/(max − min)
//   between, 0 beyond.
// Play restarts the source's own clip from its start; PlayOneShot plays a clip on top without
// touching the source's clip or its isPlaying. Time scale never affects sound.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource : public Behaviour {
    SKY_COMPONENT(AudioSource, Behaviour)

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f; // 0..1
    float pitch = 1.0f;  // playback speed
    bool loop = false;
    bool playOnAwake = true; // plays whenever it becomes enabled
    int priority = 128;      // kept for the data, unused
    // Set, by data or by SetLinearRolloff, the source is 3D.
    bool linearRolloff = false;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    void SetLinearRolloff(float minD, float maxD) {
        linearRolloff = true;
        minDistance = minD;
        maxDistance = maxD;
    }
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    void Stop();
    bool isPlaying() const;

    // The volume it is heard at now (master, volume, rolloff from the listener).
    float heardVolume() const;
    // The device voice of its own clip (0 when stopped).
    VoiceId voice() const { return voice_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioWorld;
    VoiceParams Params(float scale) const;
    VoiceId voice_ = 0;
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

} // namespace engine

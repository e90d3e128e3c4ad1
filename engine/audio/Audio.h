#pragma once
// Sound sources, the listener and the master volume.
//
// A source is 2D (heard at master × volume wherever the listener is) until it is given a
// linear rolloff between a minimum and a maximum distance; then it is 3D:
//   heard = master × volume × rolloff(d),  rolloff = 1 up to min, 1 − (d − min)/(max − min)
//   between, 0 beyond.
// Play restarts the source's own clip from its start; PlayOneShot plays a clip on top without
// touching the source's clip or its isPlaying. Time scale never affects sound.

#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <vector>

namespace engine {

class Runtime;

// The master volume every sound is heard at, 0..1 (0 silences everything while playback goes
// on). The same value as AudioListener::volume.
class Audio {
public:
    static void SetMasterVolume(float v);
    static float masterVolume();
};

// The share of a 3D source's volume heard at distance d.
float LinearRolloff(float d, float minDistance, float maxDistance);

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

class AudioListener : public Behaviour {
    SKY_COMPONENT(AudioListener, Behaviour)

    // The master volume, 0..1: 0 silences everything while playback goes on.
    static float volume();
    static void setVolume(float v);

    void OnEnable() override;
    void OnDisable() override;
};

// A runtime's sources and listeners, and the device they play on (the null device until the
// platform gives another).
class AudioWorld {
public:
    explicit AudioWorld(Runtime& runtime);
    ~AudioWorld();

    void SetDevice(AudioDevice* device); // null: back to the built-in null device
    AudioDevice& device() { return *device_; }

    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    void Register(AudioListener* l);
    void Unregister(AudioListener* l);
    // The first enabled listener, or none (then 3D sources are heard from the origin).
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }

    // Once a frame: pushes every voice's gain, pitch and direction to the device and lets it
    // advance by real seconds.
    void Update(double realSeconds);

    static float masterVolume;

private:
    Runtime& runtime_;
    std::unique_ptr<NullAudioDevice> null_;
    AudioDevice* device_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
};

} // namespace engine

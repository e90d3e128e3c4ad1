#pragma once
// The sound side of a runtime (one of its services).

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <vector>

namespace engine {

class Runtime;
class AudioSource;
class AudioListener;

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

#pragma once
// The OpenAL Soft audio device. Distance attenuation is the engine's (linear rolloff, worked
// out before a gain reaches here), so OpenAL's own distance model is off and sources are
// placed relative to the listener only to pan them.

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace engine {

class OpenAlAudioDevice : public AudioDevice {
public:
    // Null when no output device opens; `error` then says why.
    static std::unique_ptr<OpenAlAudioDevice> Open(std::string* error);
    ~OpenAlAudioDevice() override;

    VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceParams& p) override;
    void Update(VoiceId v, const VoiceParams& p) override;
    void Stop(VoiceId v) override;
    bool IsPlaying(VoiceId v) const override;
    void Tick(double realSeconds) override;
    bool isNull() const override { return false; }

private:
    OpenAlAudioDevice() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The first device that opens: OpenAL Soft, or the null device after one line on stderr (and
// the null device at once when sound is not allowed).
std::unique_ptr<AudioDevice> CreateAudioDevice(bool allowSound);

} // namespace engine

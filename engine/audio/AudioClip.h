#pragma once
// Sound clips: 16-bit PCM, mono or stereo, decoded from WAV files (8/16/24/32-bit integer
// and 32-bit float PCM are accepted and converted).

#include "engine/core/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Whatever an audio device keeps for a clip (an OpenAL buffer). Dies with the clip.
struct AudioBackendData {
    virtual ~AudioBackendData() = default;
};

class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(int channels, int frequency, std::vector<int16_t> samples);

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Interleaved samples.
    const std::vector<int16_t>& samples() const { return samples_; }
    int64_t frames() const {
        return channels_ ? static_cast<int64_t>(samples_.size()) / channels_ : 0;
    }
    // Seconds at pitch 1.
    double length() const { return frequency_ ? static_cast<double>(frames()) / frequency_ : 0.0; }

    // On failure returns null and, when `error` is given, says why.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& file,
                                              std::string* error = nullptr);
    static std::shared_ptr<AudioClip> DecodeWav(const uint8_t* data, size_t size,
                                                std::string* error = nullptr);

    mutable std::unique_ptr<AudioBackendData> backend;

private:
    int channels_ = 0;
    int frequency_ = 0;
    std::vector<int16_t> samples_;
};

} // namespace engine

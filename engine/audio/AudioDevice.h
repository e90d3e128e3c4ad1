#pragma once
// What sound sources ask of an audio backend: voices that play a clip from its start with a
// final gain (master × volume × rolloff, worked out by the engine), pitch, loop and a
// direction for panning. Time scale never reaches a device; `Tick` gets real seconds.

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

using VoiceId = uint32_t; // 0 is no voice

struct VoiceParams {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // Where the sound comes from, in the listener's frame (x right, y up, z ahead); zero for a
    // 2D source, heard in the middle.
    Vec3 direction{0.0f};
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts `clip` from its beginning. Returns 0 when nothing can play (no clip, no voice left).
    virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceParams& p) = 0;
    virtual void Update(VoiceId v, const VoiceParams& p) = 0;
    virtual void Stop(VoiceId v) = 0;
    virtual bool IsPlaying(VoiceId v) const = 0;
    // Real seconds since the last tick; finished voices are reclaimed here.
    virtual void Tick(double realSeconds) = 0;
    virtual bool isNull() const = 0;
};

// Plays in silence: voices run for their clip's length / pitch (forever when looping), so a
// headless run sees the same is-playing answers as one with sound.
class NullAudioDevice : public AudioDevice {
public:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        VoiceParams params;
        double cursor = 0.0; // seconds into the clip
        uint64_t startSerial = 0;
    };
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceParams& p) override;
    void Update(VoiceId v, const VoiceParams& p) override;
    void Stop(VoiceId v) override;
    bool IsPlaying(VoiceId v) const override { return voices_.count(v) != 0; }
    void Tick(double realSeconds) override;
    bool isNull() const override { return true; }

    // For tests: the playing voices, and the number of starts since creation.
    const std::unordered_map<VoiceId, Voice>& voices() const { return voices_; }
    const Voice* Find(VoiceId v) const;
    uint64_t starts() const { return serial_; }

private:
    using Voices = std::unordered_map<VoiceId, Voice>;
    // Out of the map, its node kept for the next voice: sounds start and end every frame in a
    // fight, and a node made for each would be an allocation each.
    void Retire(Voices::iterator it);

    Voices voices_;
    std::vector<Voices::node_type> spare_;
    VoiceId next_ = 1;
    uint64_t serial_ = 0;
};

} // namespace engine

/*
 * Turns a source's settings and its place relative to the listener into voice parameters, and
 * starts and stops voices on the current device. The source remembers one voice for its own clip
 * and a list for one-shots. While it is registered, AudioWorld keeps refreshing those voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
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

SKY_REFLECT(AudioSource) {
    SKY_FIELD(clip);
    SKY_FIELD(volume);
    SKY_FIELD(pitch);
    SKY_FIELD(loop);
    SKY_FIELD(playOnAwake);
    SKY_FIELD(priority);
    SKY_FIELD(linearRolloff);
    SKY_FIELD(minDistance);
    SKY_FIELD(maxDistance);
    r.Method("Play", &AudioSource::Play);
    r.Method("Stop", &AudioSource::Stop);
}

float AudioSource::heardVolume() const {
    float v = AudioWorld::masterVolume * std::clamp(volume, 0.0f, 1.0f);
    if (!linearRolloff) return v;
    AudioListener* l = World().listener();
    // With no listener, distance is measured from the world origin.
    Vec3 at = l ? l->transform().position() : Vec3(0.0f);
    return v * LinearRolloff(glm::distance(at, transform().position()), minDistance, maxDistance);
}

VoiceParams AudioSource::Params(float scale) const {
    VoiceParams p;
    p.gain = heardVolume() * scale;
    p.pitch = pitch;
    if (linearRolloff) {
        AudioListener* l = World().listener();
        Vec3 rel = transform().position() - (l ? l->transform().position() : Vec3(0.0f));
        // The inverse rotation brings the world offset into the listener's frame, which panning
        // expects.
        if (l) rel = glm::inverse(l->transform().rotation()) * rel;
        float len = glm::length(rel);
        // A source practically on top of the listener has no usable direction, so it is heard in
        // the middle.
        p.direction = len > 1e-5f ? rel / len : Vec3(0.0f);
    }
    return p;
}

void AudioSource::Play() {
    AudioDevice& d = World().device();
    if (voice_) d.Stop(voice_);
    voice_ = 0;
    // The old voice is already stopped by now, so playing without a clip leaves silence.
    if (!clip) return;
    VoiceParams p = Params(1.0f);
    p.loop = loop;
    voice_ = d.Play(clip, p);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    VoiceParams p = Params(volumeScale);
    // Voice 0 means nothing started, so it is not tracked. The scale is kept because later gain
    // updates need it again.
    if (VoiceId v = World().device().Play(oneShot, p)) oneShots_.push_back({v, volumeScale});
}

void AudioSource::Stop() {
    AudioDevice& d = World().device();
    if (voice_) d.Stop(voice_);
    voice_ = 0;
    for (const OneShot& s : oneShots_)
        d.Stop(s.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    // The id outlives a clip that ends by itself, so the device has to be asked.
    return voice_ && World().device().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    World().Register(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Voices are stopped before unregistering, since the world refreshes only registered sources.
    Stop();
    World().Unregister(this);
}

} // namespace engine

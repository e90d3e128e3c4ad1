#include "engine/audio/Audio.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

float AudioWorld::masterVolume = 1.0f;

float LinearRolloff(float d, float minDistance, float maxDistance) {
    if (d <= minDistance) return 1.0f;
    if (d >= maxDistance || maxDistance <= minDistance) return 0.0f;
    return 1.0f - (d - minDistance) / (maxDistance - minDistance);
}

namespace {
AudioWorld& World() {
    return Runtime::Current().Service<AudioWorld>();
}
} // namespace

// --- AudioSource --------------------------------------------------------------------------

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
        if (l) rel = glm::inverse(l->transform().rotation()) * rel;
        float len = glm::length(rel);
        p.direction = len > 1e-5f ? rel / len : Vec3(0.0f);
    }
    return p;
}

void AudioSource::Play() {
    AudioDevice& d = World().device();
    if (voice_) d.Stop(voice_);
    voice_ = 0;
    if (!clip) return;
    VoiceParams p = Params(1.0f);
    p.loop = loop;
    voice_ = d.Play(clip, p);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    VoiceParams p = Params(volumeScale);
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
    return voice_ && World().device().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    World().Register(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    World().Unregister(this);
}

// --- AudioListener ------------------------------------------------------------------------

SKY_REFLECT(AudioListener) {}

float AudioListener::volume() {
    return AudioWorld::masterVolume;
}
void AudioListener::setVolume(float v) {
    AudioWorld::masterVolume = std::clamp(v, 0.0f, 1.0f);
}
void AudioListener::OnEnable() {
    World().Register(this);
}
void AudioListener::OnDisable() {
    World().Unregister(this);
}

// --- AudioWorld ---------------------------------------------------------------------------

AudioWorld::AudioWorld(Runtime& runtime)
    : runtime_(runtime), null_(std::make_unique<NullAudioDevice>()), device_(null_.get()) {}

AudioWorld::~AudioWorld() = default;

void AudioWorld::SetDevice(AudioDevice* device) {
    device_ = device ? device : null_.get();
}

void AudioWorld::Register(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}
void AudioWorld::Unregister(AudioSource* s) {
    std::erase(sources_, s);
}
void AudioWorld::Register(AudioListener* l) {
    if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end())
        listeners_.push_back(l);
}
void AudioWorld::Unregister(AudioListener* l) {
    std::erase(listeners_, l);
}

void AudioWorld::Update(double realSeconds) {
    (void)runtime_;
    for (AudioSource* s : sources_) {
        if (s->voice_) {
            VoiceParams p = s->Params(1.0f);
            p.loop = s->loop;
            device_->Update(s->voice_, p);
        }
        std::erase_if(s->oneShots_, [&](const AudioSource::OneShot& o) {
            if (!device_->IsPlaying(o.voice)) return true;
            device_->Update(o.voice, s->Params(o.scale));
            return false;
        });
    }
    device_->Tick(realSeconds);
}

} // namespace engine

namespace engine {
void Audio::SetMasterVolume(float v) {
    AudioListener::setVolume(v);
}
float Audio::masterVolume() {
    return AudioListener::volume();
}
} // namespace engine

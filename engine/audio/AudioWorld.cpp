/*
 * Keeps the registered sources and listeners and the device they play on. Each Update pushes fresh
 * gain, pitch and direction to the sources' voices, forgets finished one-shots, then advances the
 * device by real time.
 */
#include "engine/audio/AudioWorld.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

float AudioWorld::masterVolume = 1.0f;

AudioWorld::AudioWorld(Runtime& runtime)
    : runtime_(runtime), null_(std::make_unique<NullAudioDevice>()), device_(null_.get()) {}

AudioWorld::~AudioWorld() = default;

void AudioWorld::SetDevice(AudioDevice* device) {
    // Null falls back to the owned silent device, so device_ stays non-null; a device passed in is
    // not owned.
    device_ = device ? device : null_.get();
}

void AudioWorld::Register(AudioSource* s) {
    // Registering twice keeps a single entry, so a source isn't updated twice per pass.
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
            // Params leaves loop at false, so it must be copied or a looping voice would lose it.
            p.loop = s->loop;
            device_->Update(s->voice_, p);
        }
        std::erase_if(s->oneShots_, [&](const AudioSource::OneShot& o) {
            if (!device_->IsPlaying(o.voice)) return true;
            device_->Update(o.voice, s->Params(o.scale));
            return false;
        });
    }
    // Ticking last lets voices advance with this pass's parameters; one-shots that end here are
    // dropped on the next pass.
    device_->Tick(realSeconds);
}

} // namespace engine

#include "engine/audio/AudioDevice.h"

namespace engine {

VoiceId NullAudioDevice::Play(const std::shared_ptr<AudioClip>& clip, const VoiceParams& p) {
    if (!clip) return 0;
    VoiceId id = next_++;
    if (next_ == 0) next_ = 1;
    voices_[id] = Voice{clip, p, 0.0, ++serial_};
    return id;
}

void NullAudioDevice::Update(VoiceId v, const VoiceParams& p) {
    auto it = voices_.find(v);
    if (it != voices_.end()) it->second.params = p;
}

void NullAudioDevice::Tick(double realSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.cursor += realSeconds * v.params.pitch;
        double len = v.clip->length();
        if (v.params.loop && len > 0.0) {
            while (v.cursor >= len)
                v.cursor -= len;
            ++it;
        } else if (v.cursor >= len) {
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId v) const {
    auto it = voices_.find(v);
    return it == voices_.end() ? nullptr : &it->second;
}

} // namespace engine

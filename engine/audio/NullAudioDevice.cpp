/*
 * Plays voices silently: each holds a clip, its parameters and a cursor that moves with real time,
 * so clips still run out. Play hands out ids and Tick advances the cursors. Voices that end, by
 * Stop or in Tick, leave their map node in a spare list for Play to reuse.
 */
#include "engine/audio/AudioDevice.h"

namespace engine {

VoiceId NullAudioDevice::Play(const std::shared_ptr<AudioClip>& clip, const VoiceParams& p) {
    if (!clip) return 0;
    VoiceId id = next_++;
    // Play returns 0 when there is no clip, so a wrapped counter skips it.
    if (next_ == 0) next_ = 1;
    Voice voice{clip, p, 0.0, ++serial_};
    if (spare_.empty()) {
        voices_.emplace(id, std::move(voice));
    } else {
        Voices::node_type node = std::move(spare_.back());
        spare_.pop_back();
        node.key() = id;
        node.mapped() = std::move(voice);
        voices_.insert(std::move(node));
    }
    return id;
}

void NullAudioDevice::Stop(VoiceId v) {
    if (auto it = voices_.find(v); it != voices_.end()) Retire(it);
}

void NullAudioDevice::Retire(Voices::iterator it) {
    Voices::node_type node = voices_.extract(it);
    node.mapped().clip.reset(); // the clip is not held past its voice
    spare_.push_back(std::move(node));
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
            // The overshoot is kept: a 2 s clip with its cursor at 5 goes on from 1.
            while (v.cursor >= len)
                v.cursor -= len;
            ++it;
        } else if (v.cursor >= len) {
            // Steps on before the call, since Retire extracts the node and its iterator could not
            // be advanced afterwards.
            Retire(it++);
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

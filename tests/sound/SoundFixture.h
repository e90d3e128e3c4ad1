// A game runtime whose sounds go to the platform's null device, which tests can read: which
// clips play, on which voice, at what volume and pitch. Frames advance the runtime and the device
// by the same real time, as the platform loop does.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "support/RuntimeFixture.h"

#include <memory>
#include <vector>

class SoundFixture : public RuntimeFixture {
protected:
    engine::NullAudioDevice& device() {
        return static_cast<engine::NullAudioDevice&>(rt.Service<engine::AudioWorld>().device());
    }
    // A silent clip of `seconds` at 8 kHz.
    static std::shared_ptr<engine::AudioClip> Clip(double seconds) {
        return std::make_shared<engine::AudioClip>(
            1, 8000, std::vector<int16_t>(static_cast<size_t>(seconds * 8000), 0));
    }
    // The clips of every playing voice, in start order.
    std::vector<const engine::AudioClip*> Playing() {
        std::vector<std::pair<uint64_t, const engine::AudioClip*>> started;
        for (auto& [id, v] : device().voices())
            started.push_back({v.startSerial, v.clip.get()});
        std::sort(started.begin(), started.end());
        std::vector<const engine::AudioClip*> clips;
        for (auto& s : started)
            clips.push_back(s.second);
        return clips;
    }
    // The clip the source's own voice plays, or none.
    const engine::AudioClip* Hearing(const engine::AudioSource* s) {
        const engine::NullAudioDevice::Voice* v = device().Find(s->voice());
        return v ? v->clip.get() : nullptr;
    }
    // n frames of `dt` real seconds; the device plays on by the same time (the platform's
    // frame end ticks it, as in the game).
    void Play(int n, double dt = 0.02) { Frames(n, dt); }
    engine::AudioSource* Source(engine::GameObject* o) {
        return Add<engine::AudioSource>(o, [](engine::AudioSource& s) { s.playOnAwake = false; });
    }
};

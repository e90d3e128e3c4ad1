#include "combat/FireAnimationClip.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"

SKY_REFLECT(FireAnimationClip) {
    SKY_FIELD(audioSourceObject);
    SKY_FIELD(spriteAnimation);
    SKY_FIELD(clips);
    SKY_FIELD(audioSourceCount);
    r.Validator([](const FireAnimationClip& clip, std::vector<std::string>& problems) {
        if (clip.audioSourceCount < 0)
            problems.push_back("audioSourceCount: the number of sound sources can't be negative");
        // The ring hands out clips by index modulo their number: with sources and no clips
        // there is nothing to hand out.
        if (clip.audioSourceObject.get() && clip.audioSourceCount > 0 && clip.clips.empty())
            problems.push_back("clips: a gun with sound sources needs at least one sound clip; "
                               "add clips or drop audioSourceObject");
    });
}

void FireAnimationClip::Start() {
    engine::GameObject* host = audioSourceObject.get();
    // Without a host or without a clip to give the sources, the gun is silent.
    if (!host || clips.empty() || audioSourceCount < 0) audioSourceCount = 0;
    audioSources.clear();
    for (int i = 0; i < audioSourceCount; ++i) {
        auto* source = host->AddComponent<engine::AudioSource>();
        source->clip = clips[static_cast<size_t>(i) % clips.size()];
        source->priority = PRIORITY;
        source->playOnAwake = PLAY_ON_AWAKE;
        source->volume = VOLUME;
        source->SetLinearRolloff(MIN_DISTANCE, MAX_DISTANCE);
        audioSources.emplace_back(source);
    }
    clipIndex = 0;
}

void FireAnimationClip::Play() {
    if (SpriteAnimation* flash = spriteAnimation.get()) flash->Play();
    if (audioSources.empty()) return;
    // Kept below the ring's size, so a long fight never overflows the index.
    size_t index = static_cast<size_t>(clipIndex) % audioSources.size();
    if (engine::AudioSource* source = audioSources[index].get()) source->Play();
    clipIndex = static_cast<int>((index + 1) % audioSources.size());
}

#include "sound/SoundEffectRandomizer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"

SKY_REFLECT(SoundEffectRandomizer) {
    SKY_FIELD(audioSource);
    SKY_FIELD(clips);
    SKY_FIELD(rate);
}

void SoundEffectRandomizer::OnEnable() {
    // Cosmetic draws, in a fixed order (the chance, then the choice): a seed repeats the same
    // sounds, and which bang is heard never changes the course of the game.
    if (!(engine::Random::CosmeticValue() < rate)) return;
    engine::AudioSource* source = audioSource.get();
    if (!source || clips.empty()) return;
    const int index = engine::Random::CosmeticRange(0, static_cast<int>(clips.size()));
    source->PlayOneShot(clips[static_cast<size_t>(index)]);
}

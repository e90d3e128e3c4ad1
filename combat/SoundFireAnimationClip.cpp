#include "combat/SoundFireAnimationClip.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"

SKY_REFLECT(SoundFireAnimationClip) {
    SKY_FIELD(audioSource).Required("the shot sound needs a source to play on");
    SKY_FIELD(clips).Required(
        "a shot sound is picked at random from clips, which is empty; add at least one clip");
}

void SoundFireAnimationClip::Play() {
    engine::AudioSource* source = audioSource.get();
    // Nothing to pick from: no sound, and no draw from the shared generator either.
    if (!source || clips.empty()) return;
    int pick = engine::Random::Range(0, static_cast<int>(clips.size()));
    source->PlayOneShot(clips[static_cast<size_t>(pick)]);
}

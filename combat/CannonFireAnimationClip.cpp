/*
 * Starts the recoil and the sound in the same call; either one is skipped when its reference is
 * empty.
 */
#include "combat/CannonFireAnimationClip.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"

SKY_REFLECT(CannonFireAnimationClip) {
    SKY_FIELD(recoilAnimation);
    SKY_FIELD(audioSource);
}

void CannonFireAnimationClip::Play() {
    if (RecoilAnimation* recoil = recoilAnimation.get()) recoil->Play();
    if (engine::AudioSource* source = audioSource.get()) source->Play();
}

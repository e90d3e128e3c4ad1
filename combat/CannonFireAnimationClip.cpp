#include "combat/CannonFireAnimationClip.h"

SKY_REFLECT(CannonFireAnimationClip) {
    r.Field("recoilAnimation", &CannonFireAnimationClip::recoilAnimation);
    r.Field("audioSource", &CannonFireAnimationClip::audioSource);
}

void CannonFireAnimationClip::Play() {
    if (RecoilAnimation* recoil = recoilAnimation.get()) recoil->Play();
    if (engine::AudioSource* source = audioSource.get()) source->Play();
}

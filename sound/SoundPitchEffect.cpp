#include "sound/SoundPitchEffect.h"

#include "core/Utils.h"
#include "engine/core/Time.h"

#include <algorithm>

SKY_REFLECT(SoundPitchEffect) {
    r.Field("audioSource", &SoundPitchEffect::audioSource);
    r.Field("pitch", &SoundPitchEffect::pitch);
    r.Field("time", &SoundPitchEffect::time);
    r.Field("smooth", &SoundPitchEffect::smooth);
}

void SoundPitchEffect::Start() {
    currentPitch = pitch.random();
}

void SoundPitchEffect::Update() {
    const float dt = engine::Time::deltaTime();
    if (engine::AudioSource* source = audioSource.get())
        source->pitch =
            Utils::Lerp(source->pitch, currentPitch, std::clamp(smooth * dt, 0.0f, 1.0f));
    timer += dt;
    if (timer > time) {
        timer = 0;
        currentPitch = pitch.random();
    }
}

#include "sound/SoundPitchEffect.h"

#include "core/Utils.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <algorithm>

SKY_REFLECT(SoundPitchEffect) {
    SKY_FIELD(audioSource);
    SKY_FIELD(pitch);
    SKY_FIELD(time);
    SKY_FIELD(smooth);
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

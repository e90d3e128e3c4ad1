/*
 * Start draws the first target, then Update glides the source's pitch toward it and counts the
 * time to the next draw.
 */
#include "sound/SoundPitchEffect.h"

#include "core/Utils.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

SKY_REFLECT(SoundPitchEffect) {
    SKY_FIELD(audioSource);
    SKY_FIELD(pitch);
    SKY_FIELD(time);
    SKY_FIELD(smooth);
}

// Cosmetic draws: how an engine's pitch wanders never changes the course of the game.
float SoundPitchEffect::NewTarget() const {
    return engine::Random::CosmeticRange(pitch.min, pitch.max);
}

void SoundPitchEffect::Start() {
    currentPitch = NewTarget();
}

void SoundPitchEffect::Update() {
    const float dt = engine::Time::deltaTime();
    // The clamp keeps a long frame from overshooting: smooth 4 covers 0.08 of the way in 0.02 s,
    // and in 0.5 s lands on the target instead of going twice the distance.
    if (engine::AudioSource* source = audioSource.get())
        source->pitch =
            Utils::Lerp(source->pitch, currentPitch, std::clamp(smooth * dt, 0.0f, 1.0f));
    timer += dt;
    if (timer > time) {
        timer = 0;
        currentPitch = NewTarget();
    }
}

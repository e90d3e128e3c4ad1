#include "sound/SoundEffectFade.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <algorithm>

SKY_REFLECT(SoundEffectFade) {
    SKY_FIELD(audioSource);
    SKY_FIELD(volume);
    SKY_FIELD(time);
    SKY_FIELD(pitchEffect);
    SKY_FIELD(pitch);
}

void SoundEffectFade::OnEnable() {
    timer = 0;
    // Counted from now, so a first frame that is already paused does not take the whole time
    // since start-up off the fade.
    lastTime = engine::Time::realtimeSinceStartup();
    if (engine::AudioSource* source = audioSource.get()) source->volume = volume.min;
}

void SoundEffectFade::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    if (engine::AudioSource* source = audioSource.get()) {
        const bool running = engine::Time::deltaTime() != 0;
        if (time <= 0) {
            source->volume = running ? volume.max : volume.min;
        } else if (running && timer < time) {
            timer = std::min(timer + engine::Time::deltaTime(), time);
            source->volume = volume.Lerp(timer / time);
        } else if (!running && timer > 0) {
            timer = std::max(timer - (now - lastTime), 0.0f);
            source->volume = volume.Lerp(timer / time);
        }
        // Once faded in (or out) the volume is left alone.
        if (pitchEffect) source->pitch = 1 + pitch * glm::dot(forward(), engine::Vec3(0, 1, 0));
    }
    lastTime = now;
}

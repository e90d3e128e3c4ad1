/*
 * Keeps one looping sound playing across scene loads and moves its volume between two levels.
 * Awake registers for scene loads, OnSceneLoaded only sets the ends of a fade and resets timer,
 * and Update carries the fade out while timer is below time.
 */
#include "world/ProjectorEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

SKY_REFLECT(ProjectorEffect) {
    SKY_FIELD(audioSource).Required("the hum has no source");
    SKY_FIELD(loopClip).Required("the hum has no sound");
    SKY_FIELD(minVolume);
    SKY_FIELD(maxVolume);
    SKY_FIELD(time);
}

void ProjectorEffect::Awake() {
    engine::Runtime& rt = engine::Runtime::Current();
    rt.Keep(&gameObject());
    rt.sceneLoaded.Subscribe(this, &ProjectorEffect::OnSceneLoaded);
}

void ProjectorEffect::Update() {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    // Tested each frame, so a source that has stopped is started again with loopClip.
    if (!source->isPlaying()) {
        source->clip = loopClip;
        source->loop = true;
        source->Play();
    }
    if (timer < time) {
        timer += engine::Time::unscaledDeltaTime();
        source->volume = engine::math::Lerp(fromVolume, toVolume, time > 0 ? timer / time : 1);
    }
}

void ProjectorEffect::OnSceneLoaded(const std::string& name, int buildIndex) {
    (void)name;
    engine::AudioSource* source = audioSource.get();
    float volume = source ? source->volume : 0;
    float target = buildIndex < FIRST_MISSION_SCENE ? maxVolume : minVolume;
    bool fade = buildIndex < FIRST_MISSION_SCENE ? volume < maxVolume : volume > minVolume;
    if (fade) {
        // Starting from the current volume lets a fade that is interrupted halfway turn round
        // without a jump.
        fromVolume = volume;
        toVolume = target;
        timer = 0;
    } else if (buildIndex < FIRST_MISSION_SCENE) {
        // The volume is already high enough, so running the timer out keeps Update from pulling it
        // toward an older toVolume.
        timer = time;
    }
}

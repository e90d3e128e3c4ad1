// Fades a sounding object in when it appears (an engine drone, a falling bomb's whistle) and
// back out while the game is paused, so a frozen game falls quiet and picks up again when it
// resumes. With pitchEffect the pitch follows where the object points: higher nosing up, lower
// nosing down.
//
// Per frame:
//   running (frame time > 0)  timer rises by the frame time up to `time`
//   paused  (frame time 0)    timer falls by the real time since the last frame down to 0
//   then, if the timer moved  volume = volume.min .. volume.max at timer / time
// So a pause of any length fades to volume.min within `time` seconds of real time, and the
// resume fades back in over the same span from wherever the fade-out got to.
#pragma once

#include "core/AObject.h"
#include "core/Interval.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

class SoundEffectFade : public AObject {
    SKY_COMPONENT(SoundEffectFade, AObject)

public:
    engine::Ref<engine::AudioSource> audioSource;
    Interval volume{0, 1}; // at the start and at the end of the fade-in
    float time = 1;        // seconds of the fade; 0 or less switches at once
    bool pitchEffect = false;
    float pitch = 0.1f; // the pitch swing either side of 1 at straight up or down

    void OnEnable() override;
    void Update() override;

private:
    float timer = 0;
    float lastTime = 0; // real time since start-up at the last frame
};

// A pitch that wanders within a range, so a fleet of identical engines does not drone in
// unison: every `time` seconds a new target is drawn from `pitch`, and the source's pitch
// glides toward it by a share smooth × frame time of the way each frame. A source that starts
// inside the range stays inside it.
#pragma once

#include "core/Interval.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SoundPitchEffect : public engine::Behaviour {
    SKY_COMPONENT(SoundPitchEffect, engine::Behaviour)

public:
    engine::Ref<engine::AudioSource> audioSource;
    Interval pitch{1, 1}; // the range of target pitches
    float time = 1;       // seconds between new targets
    float smooth = 1;     // per second: the share of the way to the target covered each frame

    float target() const { return currentPitch; }

    void Start() override;
    void Update() override;

private:
    float NewTarget() const;
    float currentPitch = 1;
    float timer = 0;
};

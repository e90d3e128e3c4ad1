// The projector's hum under the whole game: a looping sound that survives scene loads, louder in
// the start-up scene and the menu than in a mission, fading between the two over `time` real
// seconds whenever a scene of the other kind loads.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

class ProjectorEffect : public engine::Behaviour {
    SKY_COMPONENT(ProjectorEffect, engine::Behaviour)

public:
    // Scenes of a build index below this are the start-up scene and the menu.
    static constexpr int FIRST_MISSION_SCENE = 2;

    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> loopClip;
    float minVolume = 0.025f; // in missions
    float maxVolume = 0.1f;   // at start-up and in the menu
    float time = 1;           // real seconds of a fade

    // Runtime.
    float timer = 0;
    float fromVolume = 0;
    float toVolume = 0;

    void OnSceneLoaded(const std::string& name, int buildIndex);

    void Awake() override;
    void Update() override;
};

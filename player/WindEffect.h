// The wind heard while the player flies: a looping sound whose volume wanders between random
// targets, and which dies away when the game is paused or the player has no plane.
#pragma once

#include "core/AObject.h"
#include "core/Interval.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "flight/PlayerListener.h"

class WindEffect : public PlayerListener {
    SKY_COMPONENT(WindEffect, PlayerListener)

public:
    engine::Ref<AObject> playerAirplane; // the player's plane now, or none
    engine::Ref<engine::AudioSource> audioSource;
    Interval volume;  // range of the wandering volume
    float time = 1;   // seconds one random target holds
    float smooth = 1; // share of the way to the target per second

    // Runtime.
    float timer = 0;
    float lastTime = 0;
    float randomVolume = 0;

    void OnUnitSet(AObject* plane) override;

    void Start() override;
    void Update() override;
};

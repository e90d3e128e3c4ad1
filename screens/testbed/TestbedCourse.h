// The course of a test scene that is no mission (the Battlefield): at the first physics step it
// brings in the player's plane and starts every listed spawner, and a lost plane comes back
// respawnDelay seconds later, so the scene plays on for as long as a test wants. No objective,
// no end. The run's report (--report) gets `playerSpawns` and `playerAlive`.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "spawning/MissionUnitSpawner.h"
#include "spawning/PlayerSpawner.h"

#include <vector>

class Player;

class TestbedCourse : public engine::Behaviour {
    SKY_COMPONENT(TestbedCourse, engine::Behaviour)

public:
    engine::Ref<Player> player;
    engine::Ref<PlayerSpawner> playerSpawner;
    std::vector<engine::Ref<MissionUnitSpawner>> spawners; // started at the first step
    float respawnDelay = 3; // seconds of game time; 0 or less: a lost plane stays lost

    void Start() override;
    void FixedUpdate() override;
    void Respawn();

private:
    bool started_ = false;
    bool wasAlive_ = false;
};

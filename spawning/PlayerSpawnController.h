// A respawn policy for the player spawner. The base does nothing: the mission ends with the
// player's plane, so the game itself wires none.
#pragma once

#include "engine/core/Behaviour.h"

class PlayerSpawner;

class PlayerSpawnController : public engine::Behaviour {
    SKY_COMPONENT(PlayerSpawnController, engine::Behaviour)

public:
    virtual void Init(PlayerSpawner* playerSpawner) { (void)playerSpawner; }
};

// Respawn on demand: `delay` seconds (scaled) after the player's plane is destroyed the spawn
// screen is asked to show again, and its spawn button calls Respawn. Only active where a scene
// has an object tagged "SpawnScreen".
#pragma once

#include "combat/Target.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "spawning/PlayerSpawnController.h"

class PlayerSpawnWithDelay : public PlayerSpawnController {
    SKY_COMPONENT(PlayerSpawnWithDelay, PlayerSpawnController)

public:
    static constexpr const char* SPAWN_SCREEN_TAG = "SpawnScreen";

    float delay = 3; // seconds of game time
    // The spawn screen listens here and shows its "Spawn" state.
    engine::Event<> onShowSpawnScreen;

    void Init(PlayerSpawner* playerSpawner) override;
    // The spawn screen's button: the stored plane again.
    void Respawn();
    void ShowSpawnScreen() { onShowSpawnScreen.Raise(); }

private:
    void OnUnitSpawned(Target& unit);
    void OnPlaneDestroyed(Target& unit);

    engine::Ref<PlayerSpawner> spawner;
    engine::Ref<engine::GameObject> spawnScreen;
};

/*
 * Follows the player's planes through a chain of events: Init subscribes to the spawner, a spawned
 * unit is watched for its destruction, and that calls up the spawn screen after the delay. Respawn
 * asks the spawner for the plane type that Player gives.
 */
#include "spawning/PlayerSpawnWithDelay.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "player/Player.h"
#include "spawning/PlayerSpawner.h"

SKY_REFLECT(PlayerSpawnWithDelay) {
    SKY_FIELD(delay);
    // Registered by name because OnPlaneDestroyed invokes it by that string; the two must match.
    r.Method("ShowSpawnScreen", &PlayerSpawnWithDelay::ShowSpawnScreen);
}

void PlayerSpawnWithDelay::Init(PlayerSpawner* playerSpawner) {
    spawner = playerSpawner;
    if (!playerSpawner) return;
    playerSpawner->onUnitSpawned.Subscribe(this, &PlayerSpawnWithDelay::OnUnitSpawned);
    spawnScreen = engine::Runtime::Current().FindWithTag(SPAWN_SCREEN_TAG);
    // Without a tagged screen the planes are still followed, but nothing is shown now or after a
    // loss.
    if (!spawnScreen.get()) return;
    ShowSpawnScreen();
}

void PlayerSpawnWithDelay::Respawn() {
    if (PlayerSpawner* s = spawner.get()) s->SpawnPlayer(Player::planeType());
}

void PlayerSpawnWithDelay::OnUnitSpawned(Target& unit) {
    unit.onDestroyed.Subscribe(this, &PlayerSpawnWithDelay::OnPlaneDestroyed);
}

void PlayerSpawnWithDelay::OnPlaneDestroyed(Target& unit) {
    unit.onDestroyed.Unsubscribe(this, &PlayerSpawnWithDelay::OnPlaneDestroyed);
    if (spawnScreen.get()) Invoke("ShowSpawnScreen", delay);
}

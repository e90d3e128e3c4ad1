// The course of the Dogfight test scene: no objective screen and no timer. At the first
// physics step it brings in the player's plane and starts every listed spawner; from then on it
// keeps the run's report (--report):
//   kills               enemy targets destroyed by damage carrying the player's owner id
//   playerAlive         whether the player still has a plane
//   playerSpawns        planes the player has been given (the first, then one per loss)
//   enemyPlanes         enemy planes sent so far; enemyPlanesDown: how many were shot down
//   enemyPlanesDownAt   game time at which every plane spawner had finished (all sent, all gone)
// A lost plane comes back after respawnDelay seconds, so the scene plays on; Escape (or a
// controller's back button), released, goes back to the main menu.
#pragma once

#include "combat/Fraction.h"
#include "combat/Target.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "spawning/MissionUnitSpawner.h"
#include "ui/UIBackKey.h"

#include <vector>

class Player;
class PlayerSpawner;

class DogfightScenario : public engine::Behaviour {
    SKY_COMPONENT(DogfightScenario, engine::Behaviour)

public:
    // Projectiles and propellers fly on this layer, which ignores itself: bullets pass one
    // another and a plane's own propeller, and still meet the hittable layer.
    static constexpr int PROJECTILE_LAYER = 11;

    engine::Ref<Player> player;
    engine::Ref<PlayerSpawner> playerSpawner;
    std::vector<engine::Ref<MissionUnitSpawner>> spawners;      // started with the mission
    std::vector<engine::Ref<MissionUnitSpawner>> planeSpawners; // of enemy planes, counted
    std::vector<engine::Ref<Target>> targets; // placed in the scene, counted as kills
    engine::Ref<Fraction> enemySide;
    float respawnDelay = 3; // seconds of game time; 0 or less: a lost plane stays lost

    bool started() const { return started_; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void Respawn();

private:
    void Watch(Target& target);
    void OnEnemySpawned(Target& unit);
    void OnEnemyHit(Target& target, const Damage& damage);
    void OnPlaneSpawnerFinished(MissionUnitSpawner& spawner);

    bool started_ = false;
    bool wasAlive_ = false;
    int planeSpawnersFinished_ = 0;
    UIBackKey backKey_; // Escape or a controller's Back: back to the menu
};

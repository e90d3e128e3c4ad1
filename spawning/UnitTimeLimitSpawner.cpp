/*
 * Sends units during a timed window and finishes from either of two places, the physics step or
 * the loss of a unit, both through FinishOnce.
 */
#include "spawning/UnitTimeLimitSpawner.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(UnitTimeLimitSpawner) {
    SKY_FIELD(time);
    r.Validator([](const UnitTimeLimitSpawner& s, std::vector<std::string>& problems) {
        if (!(s.time >= 0)) problems.push_back("time: must not be negative");
    });
}

void UnitTimeLimitSpawner::FinishOnce() {
    // Stops further steps, while the check below keeps a later loss from finishing twice.
    deactivate = true;
    if (!hasFinished()) Finish();
}

void UnitTimeLimitSpawner::FixedUpdate() {
    if (deactivate) return;
    const float step = engine::Time::deltaTime();
    timer += step; // here the window's clock, running also while the spawner is full
    if (timer >= time) {
        if (unitLimit <= 0) FinishOnce();
        return;
    }
    if (unitLimit >= maxUnitLimit) return;
    spawnTimer += step;
    if (spawnTimer > spawnDelay) {
        spawnTimer = 0;
        SpawnStep();
    }
}

void UnitTimeLimitSpawner::OnUnitLost(Target&) {
    // At exactly `time` this does not finish; the next step does, as it tests with >=.
    if (unitLimit <= 0 && timer > time) FinishOnce();
}

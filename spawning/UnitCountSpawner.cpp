/*
 * Sends a fixed total of units from the physics step, then finishes when the last is gone.
 */
#include "spawning/UnitCountSpawner.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(UnitCountSpawner) {
    SKY_FIELD(maxUnitCount);
    r.Validator([](const UnitCountSpawner& s, std::vector<std::string>& problems) {
        if (s.maxUnitCount < 0) problems.push_back("maxUnitCount: must not be negative");
    });
}

void UnitCountSpawner::FixedUpdate() {
    if (deactivate) return;
    // Tested before the limits below, which would return first once all are sent.
    if (unitLimit == 0 && unitCount >= maxUnitCount) {
        deactivate = true;
        Finish();
        return;
    }
    if (unitLimit >= maxUnitLimit || unitCount >= maxUnitCount) return;
    // With spawnDelay 1 and steps of 0.25, four steps fill the timer and the fifth sends the unit.
    if (timer < spawnDelay) {
        timer += engine::Time::deltaTime();
        return;
    }
    timer = 0;
    SpawnStep();
}

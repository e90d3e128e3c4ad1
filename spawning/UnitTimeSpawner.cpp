/*
 * Sends units on a timer up to a total; the end is decided on a loss, not in the step.
 */
#include "spawning/UnitTimeSpawner.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(UnitTimeSpawner) {
    SKY_FIELD(maxUnitCount);
    r.Validator([](const UnitTimeSpawner& s, std::vector<std::string>& problems) {
        if (s.maxUnitCount < 0) problems.push_back("maxUnitCount: must not be negative");
    });
}

void UnitTimeSpawner::FixedUpdate() {
    if (deactivate) return;
    // Uses >= because SpawnStep called from outside can push either count past its limit.
    if (unitCount >= maxUnitCount || unitLimit >= maxUnitLimit) return;
    timer += engine::Time::deltaTime();
    if (timer > spawnDelay) {
        timer = 0;
        SpawnStep();
    }
}

void UnitTimeSpawner::OnUnitLost(Target& unit) {
    if (unit.armorRate() <= 0) ++unitsDestroyed_;
    // Relies on the base having already taken this unit off unitLimit.
    if (unitLimit <= 0 && unitCount >= maxUnitCount) Finish();
}

/*
 * Listens for the destruction of one target and then stops a spawner, by a route that depends on
 * the spawner's kind.
 */
#include "spawning/SpawnerDisabler.h"

#include "engine/core/FieldCodecs.h"
#include "spawning/MissionUnitSpawner.h"

SKY_REFLECT(SpawnerDisabler) {
    SKY_FIELD(unitSpawner).Required("needs the spawner to stop");
    SKY_FIELD(target).Required("needs the target to watch");
}

void SpawnerDisabler::Start() {
    if (Target* t = target.get())
        t->onDestroyed.Subscribe(this, &SpawnerDisabler::OnTargetDestroyed);
}

void SpawnerDisabler::OnTargetDestroyed(Target& destroyed) {
    (void)destroyed;
    UnitSpawner* s = unitSpawner.get();
    // A mission spawner must still reach its finish, which plain disabling does not provide for.
    // With no spawner the cast gives null and neither branch runs.
    if (auto* mission = dynamic_cast<MissionUnitSpawner*>(s))
        mission->Exhaust(); // counts as done once its units are gone
    else if (s)
        s->setEnabled(false);
}

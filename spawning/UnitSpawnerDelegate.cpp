/*
 * Makes a unit from a template at its node's current position and rotation.
 */
#include "spawning/UnitSpawnerDelegate.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UnitSpawnerDelegate) {
    SKY_FIELD(unitPrefab).Required("needs a unit template");
    SKY_FIELD(spawnLocation).Required("needs a node");
}

Target* UnitSpawnerDelegate::SpawnUnit() {
    Unit* prefab = unitPrefab.get();
    engine::Transform* at = spawnLocation.get();
    // On null the calling spawner counts and announces nothing.
    if (!prefab || !at) return nullptr;
    return prefab->Instantiate(at->position(), at->rotation());
}

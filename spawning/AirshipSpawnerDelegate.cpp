/*
 * Takes the place first and returns null without one; the airship is then made through
 * AirplaneBridge, from a template held as a plain Target.
 */
#include "spawning/AirshipSpawnerDelegate.h"

#include "engine/core/FieldCodecs.h"
#include "player/AirplaneBridge.h"

SKY_REFLECT(AirshipSpawnerDelegate) {
    SKY_FIELD(airshipPrefab).Required("needs an Airship template");
    SKY_FIELD(spawnArea).Required("needs a spawn area");
}

Target* AirshipSpawnerDelegate::SpawnUnit() {
    SpawnArea* area = spawnArea.get();
    engine::Transform* at = area ? area->GetSpawnLocation() : nullptr;
    if (!at) return nullptr;
    return AirplaneBridge::Instantiate(airshipPrefab.get(), at->position(), at->rotation());
}

/*
 * Asks the spawn area for a place, then has AirplaneBridge make the plane there; no place gives
 * null.
 */
#include "spawning/AirplaneSpawnerDelegate.h"

#include "engine/core/FieldCodecs.h"
#include "player/AirplaneBridge.h"

SKY_REFLECT(AirplaneSpawnerDelegate) {
    SKY_FIELD(airplanePrefab);
    SKY_FIELD(spawnArea).Required("needs a spawn area");
    // The field can hold any Target, so its kind is checked here, with the data, rather than at
    // the spawn.
    r.Validator([](const AirplaneSpawnerDelegate& d, std::vector<std::string>& problems) {
        if (!AirplaneBridge::IsPlane(d.airplanePrefab.get()))
            problems.push_back("airplanePrefab: needs an Airplane template");
    });
}

Target* AirplaneSpawnerDelegate::SpawnUnit() {
    SpawnArea* area = spawnArea.get();
    engine::Transform* at = area ? area->GetSpawnLocation() : nullptr;
    if (!at) return nullptr;
    return AirplaneBridge::Instantiate(airplanePrefab.get(), at->position(), at->rotation());
}

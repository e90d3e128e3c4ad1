#include "spawning/AirplaneSpawnerDelegate.h"

#include "player/AirplaneBridge.h"

SKY_REFLECT(AirplaneSpawnerDelegate) {
    r.Field("airplanePrefab", &AirplaneSpawnerDelegate::airplanePrefab);
    r.Field("spawnArea", &AirplaneSpawnerDelegate::spawnArea);
    r.Validator([](const AirplaneSpawnerDelegate& d, std::vector<std::string>& problems) {
        if (!AirplaneBridge::IsPlane(d.airplanePrefab.get()))
            problems.push_back("airplanePrefab: needs an Airplane template");
        if (!d.spawnArea.get()) problems.push_back("spawnArea: needs a spawn area");
    });
}

Target* AirplaneSpawnerDelegate::SpawnUnit() {
    SpawnArea* area = spawnArea.get();
    engine::Transform* at = area ? area->GetSpawnLocation() : nullptr;
    if (!at) return nullptr;
    return AirplaneBridge::Instantiate(airplanePrefab.get(), at->position(), at->rotation());
}

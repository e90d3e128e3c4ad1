#include "spawning/AirshipSpawnerDelegate.h"

#include "player/AirplaneBridge.h"

SKY_REFLECT(AirshipSpawnerDelegate) {
    r.Field("airshipPrefab", &AirshipSpawnerDelegate::airshipPrefab);
    r.Field("spawnArea", &AirshipSpawnerDelegate::spawnArea);
    r.Validator([](const AirshipSpawnerDelegate& d, std::vector<std::string>& problems) {
        if (!d.airshipPrefab.get()) problems.push_back("airshipPrefab: needs an Airship template");
        if (!d.spawnArea.get()) problems.push_back("spawnArea: needs a spawn area");
    });
}

Target* AirshipSpawnerDelegate::SpawnUnit() {
    SpawnArea* area = spawnArea.get();
    engine::Transform* at = area ? area->GetSpawnLocation() : nullptr;
    if (!at) return nullptr;
    return AirplaneBridge::Instantiate(airshipPrefab.get(), at->position(), at->rotation());
}

#include "spawning/UnitSpawnerDelegate.h"

SKY_REFLECT(UnitSpawnerDelegate) {
    r.Field("unitPrefab", &UnitSpawnerDelegate::unitPrefab);
    r.Field("spawnLocation", &UnitSpawnerDelegate::spawnLocation);
    r.Validator([](const UnitSpawnerDelegate& d, std::vector<std::string>& problems) {
        if (!d.unitPrefab.get()) problems.push_back("unitPrefab: needs a unit template");
        if (!d.spawnLocation.get()) problems.push_back("spawnLocation: needs a node");
    });
}

Target* UnitSpawnerDelegate::SpawnUnit() {
    Unit* prefab = unitPrefab.get();
    engine::Transform* at = spawnLocation.get();
    if (!prefab || !at) return nullptr;
    return prefab->Instantiate(at->position(), at->rotation());
}

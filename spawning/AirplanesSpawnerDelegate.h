// Makes planes from a list of templates in turn (the first, the second, ..., the first again),
// each at the place its spawn area gives.
#pragma once

#include "engine/core/Ref.h"
#include "spawning/MissionUnitSpawnerDelegate.h"
#include "spawning/SpawnArea.h"

#include <vector>

class AirplanesSpawnerDelegate : public MissionUnitSpawnerDelegate {
    SKY_COMPONENT(AirplanesSpawnerDelegate, MissionUnitSpawnerDelegate)

public:
    std::vector<engine::Ref<Target>> airplanePrefabs; // Airplane templates
    engine::Ref<SpawnArea> spawnArea;

    // None when the list is empty (a data error the checker reports) or there is no place.
    Target* SpawnUnit() override;
    std::vector<const Target*> prefabs() const override;
    const SpawnArea* place() const override { return spawnArea.get(); }

private:
    int airplaneIndex = 0; // templates taken; never reset
};

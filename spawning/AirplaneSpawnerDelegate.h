// Makes one airplane from its template at the place its spawn area gives.
#pragma once

#include "engine/core/Ref.h"
#include "spawning/MissionUnitSpawnerDelegate.h"
#include "spawning/SpawnArea.h"

class AirplaneSpawnerDelegate : public MissionUnitSpawnerDelegate {
    SKY_COMPONENT(AirplaneSpawnerDelegate, MissionUnitSpawnerDelegate)

public:
    engine::Ref<Target> airplanePrefab; // an Airplane template
    engine::Ref<SpawnArea> spawnArea;

    Target* SpawnUnit() override;
    std::vector<const Target*> prefabs() const override { return {airplanePrefab.get()}; }
    const SpawnArea* place() const override { return spawnArea.get(); }
};

// Makes one airship from its template at the place its spawn area gives.
#pragma once

#include "engine/core/Ref.h"
#include "spawning/MissionUnitSpawnerDelegate.h"
#include "spawning/SpawnArea.h"

class AirshipSpawnerDelegate : public MissionUnitSpawnerDelegate {
    SKY_COMPONENT(AirshipSpawnerDelegate, MissionUnitSpawnerDelegate)

public:
    engine::Ref<Target> airshipPrefab; // an Airship template
    engine::Ref<SpawnArea> spawnArea;

    Target* SpawnUnit() override;
    std::vector<const Target*> prefabs() const override { return {airshipPrefab.get()}; }
    const SpawnArea* place() const override { return spawnArea.get(); }
};

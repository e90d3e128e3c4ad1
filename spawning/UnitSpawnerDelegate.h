// Makes a ground unit from its template at a fixed node.
#pragma once

#include "combat/Unit.h"
#include "engine/core/Ref.h"
#include "spawning/MissionUnitSpawnerDelegate.h"

class UnitSpawnerDelegate : public MissionUnitSpawnerDelegate {
    SKY_COMPONENT(UnitSpawnerDelegate, MissionUnitSpawnerDelegate)

public:
    engine::Ref<Unit> unitPrefab;
    engine::Ref<engine::Transform> spawnLocation;

    Target* SpawnUnit() override;
    std::vector<const Target*> prefabs() const override { return {unitPrefab.get()}; }
};

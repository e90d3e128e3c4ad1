// The simplest spawn place: its own node.
#pragma once

#include "spawning/SpawnArea.h"

class SpawnPoint : public SpawnArea {
    SKY_COMPONENT(SpawnPoint, SpawnArea)

public:
    engine::Transform* GetSpawnLocation() override { return &goTransform(); }
};

// A list of spawn nodes, handed out in turn (from the first, cycling) or at random.
#pragma once

#include "engine/core/Ref.h"
#include "spawning/SpawnArea.h"

#include <vector>

class SpawnPoints : public SpawnArea {
    SKY_COMPONENT(SpawnPoints, SpawnArea)

public:
    std::vector<engine::Ref<engine::Transform>> points;
    bool random = false;

    // None when the list is empty (a data error the checker reports) or the chosen node is gone.
    engine::Transform* GetSpawnLocation() override;

private:
    int index = 0; // turns taken; never reset
};

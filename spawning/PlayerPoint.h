// A spawn place that keeps ahead of the player's plane: `range` ahead along z when it flies
// toward +z, behind it when it flies toward -z, level with it when it flies straight up or down.
// Without a plane it gives its last place.
#pragma once

#include "engine/core/Ref.h"
#include "spawning/SpawnArea.h"

class Landscape;
class Player;

class PlayerPoint : public SpawnArea {
    SKY_COMPONENT(PlayerPoint, SpawnArea)

public:
    float range = 1;
    engine::Vec3 offset{0};

    engine::Transform* GetSpawnLocation() override;
    void Start() override;

private:
    engine::Ref<Landscape> landscape;
    engine::Ref<Player> player;
};

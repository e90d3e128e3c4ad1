// Brings the player's plane into the mission: the plane picked in the hangar, at the spawn area's
// place at the moment of the call. The mission scenario and the player hear it through
// onUnitSpawned.
#pragma once

#include "engine/core/Ref.h"
#include "spawning/SpawnArea.h"
#include "spawning/UnitSpawner.h"

#include <vector>

class Player;

class PlayerSpawner : public UnitSpawner {
    SKY_COMPONENT(PlayerSpawner, UnitSpawner)

public:
    // One Airplane template per plane of the plane list, in the list's order.
    std::vector<engine::Ref<Target>> prefabs;
    engine::Ref<SpawnArea> spawnArea;

    // index: a plane type, normally the stored one. A value outside prefabs (a save from another
    // version, a hand-edited store) flies plane 0 rather than nothing. Returns the plane, or none
    // when there is no template or no place.
    Target* SpawnPlayer(int index);
    // The player hears of every plane spawned from now on (Player::OnUnitSpawned).
    void SetPlayer(Player* player);
};

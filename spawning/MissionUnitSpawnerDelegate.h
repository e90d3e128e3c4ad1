// What a mission spawner is made of: asked for one unit at a time, it picks the template and the
// place. It may have nothing to give (no place, no template); the spawner then counts nothing.
#pragma once

#include "combat/Target.h"
#include "engine/core/Behaviour.h"

#include <vector>

class SpawnArea;

class MissionUnitSpawnerDelegate : public engine::Behaviour {
    SKY_COMPONENT(MissionUnitSpawnerDelegate, engine::Behaviour)

public:
    virtual Target* SpawnUnit() { return nullptr; }

    // For the data checks: the templates it makes units of, and the place it asks for each
    // one's location (none when it spawns at one fixed node).
    virtual std::vector<const Target*> prefabs() const { return {}; }
    virtual const SpawnArea* place() const { return nullptr; }
};

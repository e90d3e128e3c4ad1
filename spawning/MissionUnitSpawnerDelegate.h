// What a mission spawner is made of: asked for one unit at a time, it picks the template and the
// place. It may have nothing to give (no place, no template); the spawner then counts nothing.
#pragma once

#include "combat/Target.h"
#include "engine/core/Behaviour.h"

class MissionUnitSpawnerDelegate : public engine::Behaviour {
    SKY_COMPONENT(MissionUnitSpawnerDelegate, engine::Behaviour)

public:
    virtual Target* SpawnUnit() { return nullptr; }
};

// A place to spawn at: a node whose position and rotation the new unit takes. Kinds may move
// their node before handing it out; none means there is no place to give.
#pragma once

#include "core/AObject.h"
#include "engine/core/Transform.h"

class SpawnArea : public AObject {
    SKY_COMPONENT(SpawnArea, AObject)

public:
    virtual engine::Transform* GetSpawnLocation() { return nullptr; }
};

// A row of spawn slots along z around the zone's position, `sector` apart from `range` behind to
// `range` ahead; each spawn takes a random slot on the ground (when there is a landscape). The
// zone moves its own node there and hands it out.
#pragma once

#include "engine/core/Ref.h"
#include "spawning/SpawnArea.h"

class Landscape;

class SpawnZone : public SpawnArea {
    SKY_COMPONENT(SpawnZone, SpawnArea)

public:
    float range = 5;        // world units either side along z
    float sector = 1;       // distance between slots
    engine::Vec3 offset{0}; // added to the slot's ground point
    engine::Transform* GetSpawnLocation() override;
    void Start() override;

    int sectorCount() const { return sectorCount_; }

private:
    engine::Ref<Landscape> landscape;
    engine::Vec3 defalutPosition{0}; // the first slot
    int sectorCount_ = 0;
};

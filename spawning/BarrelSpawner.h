// Keeps explosive barrels (sky mines, fuel drums) in the field while the mission runs: one from
// `barrels` at random, `cooldown` seconds after the field has room for another (at most
// barrelMaxLimit out). Idle until the mission starts.
#pragma once

#include "combat/Barrel.h"
#include "combat/MissionListener.h"
#include "core/AObject.h"
#include "engine/core/Ref.h"
#include "spawning/SpawnArea.h"

#include <vector>

class BarrelSpawner : public AObject, public MissionListener {
    SKY_COMPONENT(BarrelSpawner, AObject)

public:
    engine::Ref<SpawnArea> spawnArea;
    std::vector<engine::Ref<Barrel>> barrels; // templates
    bool autoSpawn = true;
    float cooldown = 10; // seconds
    int barrelMaxLimit = 1;
    bool deactivate = true;

    int barrelsDestroyed() const { return barrelsDestroyed_; }
    void setBarrelsDestroyed(int value) { barrelsDestroyed_ = value; }
    int barrelLimit() const { return barrelLimit_; }

    // One barrel now at the area's place; none without a place or template.
    Barrel* SpawnBarrel();

    void MissionStarted() override { deactivate = false; }
    void MissionFinished() override { deactivate = true; }
    void FixedUpdate() override;

private:
    void OnBarrelDestroyed(Target& barrel);

    int barrelLimit_ = 0; // out now
    float timer = 0;
    int barrelsDestroyed_ = 0;
};

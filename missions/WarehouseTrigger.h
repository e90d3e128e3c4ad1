// The warehouse's answer to each delivery: one unit from a time spawner at once (a raider sent
// after the plane that brought the box), outside that spawner's own limits and timer. The
// spawner is normally authored with maxUnitLimit 0, so it sends nothing else.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "missions/Warehouse.h"
#include "spawning/UnitTimeSpawner.h"

class WarehouseTrigger : public engine::Behaviour {
    SKY_COMPONENT(WarehouseTrigger, engine::Behaviour)

public:
    engine::Ref<Warehouse> warehouse;
    engine::Ref<UnitTimeSpawner> unitTimeSpawner;

    void Start() override;

private:
    void OnBoxDelivered(Warehouse& warehouse, SupportBox& box);
};

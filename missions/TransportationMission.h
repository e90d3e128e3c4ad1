// Deliver the cargo: won when the warehouse reports success (at least one box delivered), lost
// when it reports that every box was lost.
#pragma once

#include "engine/core/Ref.h"
#include "missions/Mission.h"
#include "missions/Warehouse.h"

class TransportationMission : public Mission {
    SKY_COMPONENT(TransportationMission, Mission)

public:
    engine::Ref<Warehouse> warehouse;

    void Start() override;

private:
    void OnWarehouseFinished(Warehouse& warehouse, bool success);
};

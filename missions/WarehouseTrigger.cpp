/*
 * Links a warehouse to a spawner: Start subscribes to deliveries, and each one then asks the
 * spawner for a step, provided both references are set.
 */
#include "missions/WarehouseTrigger.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(WarehouseTrigger) {
    SKY_FIELD(warehouse).Required("the warehouse whose deliveries it answers");
    SKY_FIELD(unitTimeSpawner).Required("the spawner that answers");
}

void WarehouseTrigger::Start() {
    if (Warehouse* w = warehouse.get())
        w->onBoxDelivered.Subscribe(this, &WarehouseTrigger::OnBoxDelivered);
}

void WarehouseTrigger::OnBoxDelivered(Warehouse&, SupportBox&) {
    if (UnitTimeSpawner* s = unitTimeSpawner.get()) s->SpawnStep();
}

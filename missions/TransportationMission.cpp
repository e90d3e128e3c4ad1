/*
 * Turns the warehouse's finish event into the mission's outcome: Start subscribes, and the handler
 * maps the success flag to Complete or Fail. Nothing is polled.
 */
#include "missions/TransportationMission.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(TransportationMission) {
    SKY_FIELD(warehouse).Required("the warehouse that decides the mission");
}

void TransportationMission::Start() {
    if (Warehouse* w = warehouse.get())
        w->onFinished.Subscribe(this, &TransportationMission::OnWarehouseFinished);
}

void TransportationMission::OnWarehouseFinished(Warehouse&, bool success) {
    if (success)
        Complete();
    else
        Fail();
}

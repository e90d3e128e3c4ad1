/*
 * Enables the referenced movement when the mission starts; an unset reference is skipped.
 */
#include "missions/UnitMovementMissionActivator.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UnitMovementMissionActivator) {
    SKY_FIELD(movement).Required("the movement to start");
}

void UnitMovementMissionActivator::MissionStarted() {
    if (Movement* m = movement.get()) m->setEnabled(true);
}

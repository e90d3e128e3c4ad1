/*
 * Registers the delegate base as abstract, with no data fields.
 */
#include "spawning/MissionUnitSpawnerDelegate.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(MissionUnitSpawnerDelegate) {
    r.Abstract();
}

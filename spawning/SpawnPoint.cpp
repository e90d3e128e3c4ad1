/*
 * Registers the single-node spawn place, which adds no data fields.
 */
#include "spawning/SpawnPoint.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(SpawnPoint) {}

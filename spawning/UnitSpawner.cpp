/*
 * Registers the common spawner base, which has no data fields.
 */
#include "spawning/UnitSpawner.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UnitSpawner) {}

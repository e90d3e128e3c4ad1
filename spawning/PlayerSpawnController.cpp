/*
 * Registers the base policy, which has no data fields.
 */
#include "spawning/PlayerSpawnController.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(PlayerSpawnController) {}

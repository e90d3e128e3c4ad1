/*
 * Registers the abstract damage dealer with no reflected fields of its own.
 */
#include "combat/MountCollision.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(MountCollision) {}

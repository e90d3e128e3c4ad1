/*
 * Registers the base type of the aim behaviours, with no reflected fields.
 */
#include "combat/WeaponAimBehaviour.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(WeaponAimBehaviour) {}

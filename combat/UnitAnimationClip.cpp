/*
 * Registers the base type of the clips, with no reflected fields.
 */
#include "combat/UnitAnimationClip.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UnitAnimationClip) {}

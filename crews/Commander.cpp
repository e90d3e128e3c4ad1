/*
 * Registers the abstract commander type with reflection; it contributes no serialized fields.
 */
#include "crews/Commander.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(Commander) {}

/*
 * Registers the abstract control point with reflection; it contributes no serialized fields.
 */
#include "crews/ControlPoint.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(ControlPoint) {}

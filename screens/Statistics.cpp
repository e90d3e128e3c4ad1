/*
 * Registers the base statistics screen, which has no fields of its own to load.
 */
#include "screens/Statistics.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(Statistics) {}

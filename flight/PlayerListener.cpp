/*
 * Registers the type without fields of its own; OnUnitSet does nothing unless overridden.
 */
#include "flight/PlayerListener.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(PlayerListener) {}

/*
 * Registers the abstract bar with no reflected fields of its own.
 */
#include "combat/ProgressBar.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(ProgressBar) {}

/*
 * Supplies the reflection bodies of both probe components, without any entries.
 */
#include "CombatProbes.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(ProbeTarget) {}
SKY_REFLECT(ProbeBar) {}

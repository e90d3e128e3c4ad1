/*
 * Defines the reflection entries of the recording probes, listing no fields.
 */
#include "CrewProbes.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(CrewWeapon) {}
SKY_REFLECT(CrewLauncher) {}
SKY_REFLECT(CrewMovement) {}
SKY_REFLECT(CrewUnit) {}

/*
 * Defines the reflection entry of FakePlane, whose body names no fields.
 */
#include "FakePlane.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(FakePlane) {}

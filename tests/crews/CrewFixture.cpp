/*
 * Defines CrewFoe's reflection entry, with no fields of its own listed.
 */
#include "CrewFixture.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(CrewFoe) {}

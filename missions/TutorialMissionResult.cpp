/*
 * Registers the result type, which adds no reflected fields.
 */
#include "missions/TutorialMissionResult.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(TutorialMissionResult) {}

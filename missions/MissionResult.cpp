/*
 * Registers the scoring rule's base as abstract, with no data fields.
 */
#include "missions/MissionResult.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(MissionResult) {
    r.Abstract();
}

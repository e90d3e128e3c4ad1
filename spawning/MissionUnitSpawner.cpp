#include "spawning/MissionUnitSpawner.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(MissionUnitSpawner) {
    r.Abstract();
}

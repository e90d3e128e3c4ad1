/*
 * Registers the base of spawn places as abstract, without data fields.
 */
#include "spawning/SpawnArea.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(SpawnArea) {
    r.Abstract();
}

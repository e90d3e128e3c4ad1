/*
 * Registers the component base as abstract, with no reflected fields.
 */
#include "world/GEComponent.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(GEComponent) {
    r.Abstract();
}

/*
 * Registers the marker's colour as a reflected field.
 */
#include "world/GEColorParticle.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(GEColorParticle) {
    SKY_FIELD(color);
}

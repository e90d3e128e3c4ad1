/*
 * Answers each request for a point with the object's own position.
 */
#include "crews/RallyPoint.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(RallyPoint) {}

engine::Vec3 RallyPoint::GetPoint(engine::Vec3 point) {
    (void)point;
    return position();
}

// A place in the level that a commander points its crews at (where to attack, where to be safe).
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

class ControlPoint : public AObject {
    SKY_COMPONENT(ControlPoint, AObject)

public:
    // The point for a crew at `point`: kinds may pick it by where the crew is.
    virtual engine::Vec3 GetPoint(engine::Vec3 point) = 0;
};

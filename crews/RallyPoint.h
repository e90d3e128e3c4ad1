// A fixed control point: every crew is sent to this object's own position.
#pragma once

#include "crews/ControlPoint.h"

class RallyPoint : public ControlPoint {
    SKY_COMPONENT(RallyPoint, ControlPoint)

public:
    engine::Vec3 GetPoint(engine::Vec3 point) override;
};

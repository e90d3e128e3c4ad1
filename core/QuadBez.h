// A quadratic Bezier curve: the arc of thrown projectiles. t is not clamped, so callers may
// extrapolate past the end point.
#pragma once

#include "engine/core/Math.h"

class QuadBez {
public:
    engine::Vec3 point0{0}; // start
    engine::Vec3 point1{0}; // control point
    engine::Vec3 point2{0}; // end

    QuadBez() = default;
    QuadBez(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2)
        : point0(p0), point1(p1), point2(p2) {}

    engine::Vec3 Interp(float t) const;
    // d Interp / dt.
    engine::Vec3 Velocity(float t) const;
};

// A smooth curve through control points: a point for one, a line for two, a quadratic Bézier
// for three, and for four or more a Catmull-Rom spline through the inner points, the first and
// last acting only as end tangents. Each of the n - 3 spans of a spline takes an equal share of
// the parameter, however long it is.
#pragma once

#include "engine/core/Math.h"

#include <vector>

class Curve3D {
public:
    std::vector<engine::Vec3> points;

    Curve3D() = default;
    explicit Curve3D(std::vector<engine::Vec3> p) : points(std::move(p)) {}
    void Update(std::vector<engine::Vec3> p) { points = std::move(p); }

    // Length of the control polygon (not of the curve).
    float length() const;
    // The curve's point at parameter t: t = 0 and t = 1 are its ends (for a spline, the second
    // and the second-to-last control points). Outside [0, 1] a spline extends its end spans.
    engine::Vec3 Interp(float t) const;
};

// Rotating a range of texture coordinates about a point, counter-clockwise (from +u towards
// +v), in place. The two forms give the same result; one works from sine and cosine, the other
// through a rotation about the z axis.
#pragma once

#include "engine/core/Math.h"

#include <vector>

class UVRotate {
public:
    // Coordinates with index in [startIndex, endIndex] turn about p by `angle` degrees; the others
    // are untouched. A range reaching past the list stops at its end.
    static std::vector<engine::Vec2>& RotateUVArownd(engine::Vec2 p, std::vector<engine::Vec2>& uv,
                                                     float angle, int startIndex, int endIndex);
    static std::vector<engine::Vec2>& RotateUVArowndQuat(engine::Vec2 p,
                                                         std::vector<engine::Vec2>& uv, float angle,
                                                         int startIndex, int endIndex);
};

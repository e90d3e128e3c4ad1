// The arc maths of round text: bends a single left-to-right line of text over the top of a
// circle of radius `radius` centred `radius` below the origin, so horizontal distance along the
// line becomes the same arc length and height above the line becomes extra distance from the
// centre. The achievement buttons bend their titles this way.
#pragma once

#include "engine/core/Math.h"

#include <vector>

class RoundText {
public:
    float radius = 20;

    // Degrees spanned by an arc of `length` on the circle.
    float GetAngleByLength(float length) const;

    // Bends the text's vertices in place. The first and last vertex decide the extent, so the
    // text must be one line laid out left to right. Bending twice bends twice. No vertices: no
    // change.
    void Bend(std::vector<engine::Vec3>& vertices) const;
};

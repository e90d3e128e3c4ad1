// The one flight law of every plane. A plane moves at a constant speed along its nose; the only
// control is pitch. A command with y != 0 flies a circular arc about a centre on the plane's own
// up (y > 0) or down (y < 0) side, at rotateAngle degrees per second whatever the command's size;
// |y| (up to 1) scales the arc's radius. A zero command flies straight and pulls the plane back
// into the play plane x = 0.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

struct PlaneFlight {
    // Commands closer to zero than this (squared length, 1e-5 squared) fly straight.
    static constexpr float ZERO_SQR = 1e-10f;

    static bool IsStraight(engine::Vec3 direction);

    // One step of dt seconds of the moved object.
    static void Step(engine::Transform& moved, engine::Vec3 direction, float speed,
                     float rotateAngle, float rotateRadius, float dt);

    // The turning half of the step: rotates position and orientation together about the arc's
    // centre by the given angle. Leaves x as it is.
    static void Turn(engine::Transform& moved, float d, float rotateRadius, float degrees);
};

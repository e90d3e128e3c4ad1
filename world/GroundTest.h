// Whether a falling thing (a wreck, a cargo box) is still above the ground: the playing field's
// height test where the field knows the ground; otherwise the scene's landscape, and without
// one the line y = 0, as projectiles land. Without a ground a faller would fall for ever and
// never go back to its pool.
#pragma once

#include "engine/core/Math.h"

class GameWorldSpace;

namespace GroundTest {

bool AboveGround(const GameWorldSpace* space, engine::Vec3 point);

} // namespace GroundTest

/*
 * Answers from the first ground it finds, falling back step by step to y = 0.
 */
#include "world/GroundTest.h"

#include "world/GameWorldSpace.h"
#include "world/Landscape.h"

bool GroundTest::AboveGround(const GameWorldSpace* space, engine::Vec3 point) {
    // The landscape is tested here because CheckHeight answers true without one, which would cut
    // off the fallbacks below.
    if (space && space->landscape.get()) return space->CheckHeight(point);
    if (const Landscape* ground = Landscape::Find()) return point.y > ground->GetHeight(point);
    return point.y > 0;
}

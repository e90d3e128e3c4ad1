// What a mission asks the player to do beyond fighting its enemies, told to the autopilot so it
// can fly it: go to a point (pick a box up, bring it to its destination, fly through a crate),
// shoot a target that is on no side (a practice balloon), bomb one (a practice barrack, the
// target of a strike), defend one (fight the enemies nearest it first), or win in the air (the
// enemy's planes before anything on the ground). Implemented by the
// mission objects that know (the warehouse, the tutorial, the objectives); found in the scene by
// type. It lives here, beside the autopilot that reads it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Registered.h"

// Listed (Registered): the autopilot asks every step, and a scan of the scene for an interface
// casts every component.
class AutoPilotGoal : public engine::Registered<AutoPilotGoal> {
public:
    enum class Kind { None, FlyTo, Shoot, Bomb, Defend, Fight };
    struct Goal {
        Kind kind = Kind::None;
        engine::Vec3 point{0}; // where to fly, or the target's position
        float radius = 0;      // how close counts as there (FlyTo); how far the target's
                               // hit volume reaches either side of the point along z (Bomb)
        bool last = false;     // the last of the objective's targets: its fall ends the
                               // mission, as the objective's counter shows (Bomb)
    };

    virtual ~AutoPilotGoal() = default;
    // What to do now; Kind::None while there is nothing (between boxes, after the last).
    virtual Goal CurrentGoal() const = 0;
};

// The crew of a ground unit. Every DELAY-th physics step:
//   - without a live target it looks for the first enemy of a wanted armor class closer than
//     `range`;
//   - still without one, a moving unit keeps going, and a stopped one sets off along z toward
//     its commander's attack point (turning round first when the point lies behind it);
//   - with one, it halts and, while the target is in range, aims at it and pulls the trigger
//     (the unit shoots only when aimed and loaded); a target out of range is dropped, and the
//     unit stays where it is until the next step sends it on.
// Without a commander it sees no enemy and has no attack point: it holds fire and drives
// straight on the way it faces.
#pragma once

#include "combat/Target.h"
#include "combat/Unit.h"
#include "crews/Junior.h"
#include "engine/core/Ref.h"

class Soldier : public Junior {
    SKY_COMPONENT(Soldier, Junior)

public:
    static constexpr int DELAY = 10;

    engine::Ref<Unit> unit;
    float range = 0;
    int unitMask = 0;
    engine::Ref<Target> target;

    // One decision, as taken every DELAY-th step.
    void Decide();

    void FixedUpdate() override;

private:
    void SetOff(Unit& u);
    void Engage(Unit& u, Target& t);
};

// Where a convoy arrives (the town gate): every 20th physics step, each live unit of its own
// side (its tag names it) closer than `range` leaves the game: back to the pool, without being
// destroyed, so it pays nothing and raises no loss. It is taken off its side as it leaves, so
// crews no longer see it and the box never takes the same unit twice.
#pragma once

#include "combat/Fraction.h"
#include "core/AObject.h"
#include "engine/core/Ref.h"

class UnitBox : public AObject {
    SKY_COMPONENT(UnitBox, AObject)

public:
    float range = 1;

    // Units that have reached it and left the game.
    int unitsArrived() const { return arrived_; }

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<Fraction> fraction_;
    int arrived_ = 0;
};

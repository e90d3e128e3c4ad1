// The airship's bomb aimer. Every physics step, while the bomb launcher is loaded, it looks at
// the point `advance` ahead of itself along its forward and drops a bomb as soon as an enemy of
// a wanted armor class is within `range` of that point along z, however high or low the enemy
// is. The enemies come from its commander; without one it never drops.
#pragma once

#include "combat/Airship.h"
#include "crews/Junior.h"
#include "engine/core/Ref.h"

class Bombardier : public Junior {
    SKY_COMPONENT(Bombardier, Junior)

public:
    engine::Ref<Airship> airship;
    float advance = 1;
    float range = 0.5f;
    int unitMask = 0;

    // Whether an enemy is under the drop point now (the launcher is not asked).
    bool EnemyUnderDropPoint() const;

    void FixedUpdate() override;
};

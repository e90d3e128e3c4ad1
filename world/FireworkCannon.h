// Launches fireworks from its points at random intervals: each one from a random point, a
// random template, with a random speed along the point's forward axis (a little scattered
// along z) and a random time to its burst.
#pragma once

#include "core/AObject.h"
#include "core/Interval.h"
#include "engine/core/Ref.h"
#include "world/Firework.h"

#include <vector>

class FireworkCannon : public AObject {
    SKY_COMPONENT(FireworkCannon, AObject)

public:
    std::vector<engine::Ref<Firework>> mounts;          // templates
    std::vector<engine::Ref<engine::Transform>> points; // launch places
    Interval delay;                                     // seconds between launches
    Interval force;                                     // launch speed
    Interval lifeTime;                                  // seconds to the burst
    float scatter = 0.1f;

    float timer = 0; // runtime: seconds to the next launch

    void FixedUpdate() override;
};

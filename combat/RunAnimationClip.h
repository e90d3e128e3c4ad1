// Legs (or tracks, or oars) that swing while the unit moves: two parts turning against each
// other by ±angle about the world x axis, a full swing every 2 / speed seconds of game time.
// Stopped, the parts stay where they were until the clip plays again.
#pragma once

#include "combat/UnitAnimationClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class RunAnimationClip : public UnitAnimationClip {
    SKY_COMPONENT(RunAnimationClip, UnitAnimationClip)

public:
    engine::Ref<engine::Transform> right;
    engine::Ref<engine::Transform> left;
    float angle = 15; // degrees either side of the clip's own forward
    float speed = 1;

    // Runtime: the clip's forward turned by +angle and by -angle, taken before the first frame.
    engine::Vec3 vectorRight{0, 0, 1};
    engine::Vec3 vectorLeft{0, 0, 1};
    bool isPlaying = false;

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Play() override;
    void Stop() override;
};

// A plane model at rest in the hangar: it bobs about its resting height (y = default height +
// sin(timer) x scale, the timer running at `speed` per second) and turns back and forth about
// `rotateDirection`, ping-pong over rotateAngle degrees centred on its resting pose.
#pragma once

#include "screens/PlaneModelAnimation.h"

class PlaneModelIdleAnimation : public PlaneModelAnimation {
    SKY_COMPONENT(PlaneModelIdleAnimation, PlaneModelAnimation)

public:
    float speed = 1;
    float scale = 1;
    float rotateAngle = 10; // degrees, the whole swing
    float rotateSpeed = 1;  // degrees per second of game time
    engine::Vec3 rotateDirection{0, 0, 0};
    float timer = 0;
    float defaulHeight = 0; // the plane's local y before its first frame

    void Start() override;
    void Update() override;
};

// A part that sways to and fro (a searchlight's beam, a flag): its up direction swings
// between rotateAngle degrees either side of where it started, about the world x axis, once
// there and back every 2 / rotateSpeed seconds of game time.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

class PingPongRotateAnimation : public AObject {
    SKY_COMPONENT(PingPongRotateAnimation, AObject)

public:
    float rotateAngle = 15; // degrees either side
    float rotateSpeed = 1;

    // Runtime: the two ends of the swing.
    engine::Vec3 vectorStart{0, 1, 0};
    engine::Vec3 vectorEnd{0, 1, 0};

    void Start() override;
    void Update() override;
};

// A pickup floating in the air: it rises at `force` until it reaches its hovering height, then
// bobs above it; its model sways to and fro all the while. A pickup with a random height gets a
// new one each time it is enabled.
#pragma once

#include "core/AObject.h"
#include "core/Interval.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BonusFlyAnimation : public AObject {
    SKY_COMPONENT(BonusFlyAnimation, AObject)

public:
    engine::Ref<engine::Transform> view; // the visible model, optional
    engine::Vec3 force{0, 1, 0};         // rising velocity, units per second
    float maxHeight = 0;                 // world y it hovers at
    bool randomHeight = false;
    Interval heightInterval;
    float rotateAngle = 15; // degrees either side of the sway
    float rotateSpeed = 1;
    float driftSpeed = 1; // radians of the bob per second
    float driftScale = 1; // height of the bob

    // Runtime.
    engine::Vec3 vectorStart{0, 1, 0};
    engine::Vec3 vectorEnd{0, 1, 0};
    float timer = 0;
    int state = 0; // 0 rising, 1 hovering

    void Reset();

    void OnEnable() override;
    void Start() override;
    void Update() override;
};

// A plane's model banking with the stick: it rolls up to rotateAngle degrees about
// rotateDirection (its forward axis by default) while the plane climbs or dives, and back
// level when it flies straight.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "flight/Movement.h"

class PlaneIdleAnimation : public AObject {
    SKY_COMPONENT(PlaneIdleAnimation, AObject)

public:
    engine::Ref<Movement> movement; // the plane's steered movement: its steering y banks
    float rotateAngle = 10;         // degrees at a full command
    float rotateSpeed = 5;          // share of the way per second
    engine::Vec3 rotateDirection{0, 0, 1};

    void OnEnable() override;
    void Update() override;
};

// The plane flight law for units other than the player's and the AI's airplanes (and the base
// of the puppet plane): the same arcs and straight flight as PlaneMovementExt, moving `plane`
// directly, with no leader to follow.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "flight/Movement.h"

class PlaneMovement : public Movement {
    SKY_COMPONENT(PlaneMovement, Movement)

public:
    engine::Ref<engine::Transform> plane;
    float speed = 6;         // units per second along the nose
    float rotateAngle = 120; // pitch rate, degrees per second
    float rotateRadius = 3;  // arc radius at a full command (|y| = 1)

    float maxSpeed() const override { return speed; }
    void setMaxSpeed(float value) override { speed = value; }
    void Move(engine::Vec3 value) override { direction = value; }
    void Stop() override { direction = engine::Vec3(0); }
    engine::Vec3 steering() const override { return direction; }

    // Unlike PlaneMovementExt, a re-enabled plane always starts flying straight.
    void OnEnable() override;
    void Update() override;

protected:
    engine::Vec3 direction{0};
};

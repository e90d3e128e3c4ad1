// The flight model of every airplane. Moves `plane` by the plane flight law (PlaneFlight) every
// frame. While interpolation is on, the law flies an invisible leader (`rallyPoint`) instead and
// the visible plane follows it smoothly.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "flight/Movement.h"

class PlaneMovementExt : public Movement {
    SKY_COMPONENT(PlaneMovementExt, Movement)

public:
    // Follow rate of the visible plane toward the leader, per second.
    static constexpr float SMOOTH = 10;

    engine::Ref<engine::Transform> plane;
    float speed = 6;         // units per second along the nose
    float rotateAngle = 120; // pitch rate, degrees per second
    float rotateRadius = 3;  // arc radius at a full command (|y| = 1)
    engine::Ref<engine::Transform> rallyPoint;
    // True when this component's own object faced -z when it was last enabled.
    bool reverse = false;
    // The steering command; zero flies straight. Survives disabling, so a pooled plane resumes
    // with its last command unless Stop was called.
    engine::Vec3 direction{0};

    float maxSpeed() const override { return speed; }
    void setMaxSpeed(float value) override { speed = value; }
    // Planes only steer: neither command reports a state change.
    void Move(engine::Vec3 value) override { direction = value; }
    void Stop() override { direction = engine::Vec3(0); }
    engine::Vec3 steering() const override { return direction; }

    // On: makes the leader "RallyPoint<plane name>" at the plane's pose. Off: destroys it.
    void Interpolation(bool value);

    // The object the flight law moves this frame.
    engine::Transform* moved() const;

    // The moved object's packed location (CompressUtils): z, height and view-plane angle. 0 with
    // nothing to move.
    int location() const;
    // Places the moved object.
    void SetLocation(engine::Vec3 position, engine::Quat rotation);
    // Places the moved object at (0, height, z) of a packed location, with its orientation.
    void SetLocation(int value);
    // Places it, then flies one step of deltaTime from there with the current command (the
    // straight step keeps x as it is).
    void SetLocation(int value, float deltaTime);

    void OnEnable() override;
    void Update() override;
};

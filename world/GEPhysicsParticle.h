// A debris piece that flies: launched by its physics component, it falls under gravity, tumbles
// while it moves and lies still once it reaches its ground height. Disabling it puts it back
// where it sat in the assembled shape, so a pooled explosion starts whole every time.
#pragma once

#include "core/AObject.h"
#include "engine/core/Math.h"

class GEPhysicsParticle : public AObject {
    SKY_COMPONENT(GEPhysicsParticle, AObject)

public:
    float mass = 1;         // scales gravity up and the tumbling down
    float groundHeigth = 0; // world y at which the piece stops

    // Runtime.
    engine::Vec3 impulse{0};         // current velocity, units per second
    engine::Vec3 defaultPosition{0}; // local pose taken each time the piece is enabled
    engine::Quat defaultRotation{1, 0, 0, 0};
    engine::Vec3 rotateDirection{0}; // tumbling axis and rate

    // Launches the piece with velocity `force`, tumbling about a random turn of it.
    void ApplyForce(engine::Vec3 force);
    // One step of flight: 1 if the piece moved, 0 if it is hidden or lies still. Velocity is
    // updated before position, so the stepped arc is a little lower than the continuous one.
    int UpdatePosition(float deltaTime, engine::Vec3 gravity);
    // Turns the piece in world space while it moves: angle degrees per second at unit mass.
    void UpdateRotation(float deltaTime, float angle);
    // Back to the pose of the assembled shape.
    void ResetParticles();

    void OnEnable() override;
    void OnDisable() override;
};

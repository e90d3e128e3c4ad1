#include "flight/PlaneFlight.h"

#include "engine/core/Transform.h"

using engine::Vec3;

bool PlaneFlight::IsStraight(Vec3 direction) {
    return glm::dot(direction, direction) < ZERO_SQR;
}

void PlaneFlight::Turn(engine::Transform& moved, float d, float rotateRadius, float degrees) {
    Vec3 centre = moved.position() + moved.up() * (d * rotateRadius);
    // With right = up x forward, (-right) x forward = up: the nose turns toward the plane's own
    // up for d > 0 whichever way it faces. Only the axis's direction matters.
    Vec3 axis = moved.right() * -d;
    moved.RotateAround(centre, axis, degrees);
}

void PlaneFlight::Step(engine::Transform& moved, Vec3 direction, float speed, float rotateAngle,
                       float rotateRadius, float dt) {
    if (!IsStraight(direction)) {
        Turn(moved, direction.y, rotateRadius, dt * rotateAngle);
        return;
    }
    Vec3 p = moved.position() + moved.forward() * (speed * dt);
    p.x = 0;
    moved.setPosition(p);
}

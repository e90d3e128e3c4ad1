/*
 * Steps the plane each frame with the command last stored by Move or Stop.
 */
#include "flight/PlaneMovement.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "flight/PlaneFlight.h"

SKY_REFLECT(PlaneMovement) {
    SKY_FIELD(plane);
    SKY_FIELD(speed);
    SKY_FIELD(rotateAngle);
    SKY_FIELD(rotateRadius);
}

void PlaneMovement::OnEnable() {
    direction = engine::Vec3(0);
}

void PlaneMovement::Update() {
    engine::Transform* target = plane.get();
    if (!target) return;
    // With y = 0.5 and radius 3 the arc's radius is 1.5, still turned at rotateAngle.
    PlaneFlight::Step(*target, direction, speed, rotateAngle, rotateRadius,
                      engine::Time::deltaTime());
}

#include "flight/PlaneMovement.h"

#include "engine/core/Time.h"
#include "flight/PlaneFlight.h"

SKY_REFLECT(PlaneMovement) {
    r.Field("plane", &PlaneMovement::plane);
    r.Field("speed", &PlaneMovement::speed);
    r.Field("rotateAngle", &PlaneMovement::rotateAngle);
    r.Field("rotateRadius", &PlaneMovement::rotateRadius);
}

void PlaneMovement::OnEnable() {
    direction = engine::Vec3(0);
}

void PlaneMovement::Update() {
    engine::Transform* target = plane.get();
    if (!target) return;
    PlaneFlight::Step(*target, direction, speed, rotateAngle, rotateRadius,
                      engine::Time::deltaTime());
}

#include "flight/DriftMovement.h"

#include "engine/core/Time.h"

#include <cmath>

SKY_REFLECT(DriftMovement) {
    r.Field("speed", &DriftMovement::speed);
    r.Field("unit", &DriftMovement::unit);
    r.Field("driftSpeed", &DriftMovement::driftSpeed);
    r.Field("driftScale", &DriftMovement::driftScale);
    r.Validator([](const DriftMovement& m, std::vector<std::string>& problems) {
        if (!m.unit.get()) problems.push_back("unit: the movement needs the airship it moves");
    });
}

void DriftMovement::OnEnable() {
    if (engine::Transform* u = unit.get()) defaulHeight = u->position().y;
}

void DriftMovement::Update() {
    engine::Transform* u = unit.get();
    if (!u) return;
    float dt = engine::Time::deltaTime();
    timer += dt * driftSpeed;
    engine::Vec3 p = u->position();
    u->setPosition(engine::Vec3(p.x, defaulHeight + std::sin(timer) * driftScale, p.z) +
                   forward() * speed * dt);
}

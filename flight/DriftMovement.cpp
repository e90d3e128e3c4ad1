/*
 * Each frame moves the unit along this object's forward and sets its height from a sine.
 */
#include "flight/DriftMovement.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <cmath>

SKY_REFLECT(DriftMovement) {
    SKY_FIELD(speed);
    SKY_FIELD(unit).Required("the movement needs the airship it moves");
    SKY_FIELD(driftSpeed);
    SKY_FIELD(driftScale);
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
    // Height is rebuilt from defaulHeight, so neither the bobbing nor a tilted forward's y adds up
    // over frames.
    u->setPosition(engine::Vec3(p.x, defaulHeight + std::sin(timer) * driftScale, p.z) +
                   forward() * speed * dt);
}

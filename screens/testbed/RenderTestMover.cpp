/*
 * Advances an angle by scaled time and sets the object's position from it, on a circle around
 * centre in the y/z plane with x fixed.
 */
#include "screens/testbed/RenderTestMover.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

SKY_REFLECT(RenderTestMover) {
    SKY_FIELD(centre);
    SKY_FIELD(radius);
    SKY_FIELD(speed);
}

void RenderTestMover::Update() {
    angle_ += speed * engine::Time::deltaTime();
    transform().setPosition(
        centre + engine::Vec3(0.0f, std::sin(angle_) * radius, std::cos(angle_) * radius));
}

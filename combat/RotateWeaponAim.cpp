/*
 * Aim and Reset share one path, Point; Reset feeds it the forward saved by Start, which is zero
 * until then.
 */
#include "combat/RotateWeaponAim.h"

#include "engine/core/FieldCodecs.h"

#include <glm/glm.hpp>

SKY_REFLECT(RotateWeaponAim) {
    SKY_FIELD(platform).Required("the gun needs the turntable it turns about");
}

void RotateWeaponAim::Start() {
    defaultDirection = forward();
}

void RotateWeaponAim::Aim(engine::Vec3 vector) {
    Point(vector);
}

void RotateWeaponAim::Reset() {
    Point(defaultDirection);
}

void RotateWeaponAim::Point(engine::Vec3 vector) {
    if (engine::Transform* table = platform.get()) {
        // Negative means more than 90 degrees off; a direction exactly sideways leaves the
        // platform as it is.
        if (glm::dot(table->forward(), vector) < 0)
            table->Rotate(engine::Vec3(0, 180, 0), engine::Space::Self);
    }
    setForward(vector);
}

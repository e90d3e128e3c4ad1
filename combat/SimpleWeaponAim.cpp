#include "combat/SimpleWeaponAim.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(SimpleWeaponAim) {}

void SimpleWeaponAim::Start() {
    defaultDirection = forward();
}

// A zero vector (or a Reset before the first frame) leaves the barrel as it is: the node
// ignores forwards too short to give a direction.
void SimpleWeaponAim::Aim(engine::Vec3 vector) {
    setForward(vector);
}

void SimpleWeaponAim::Reset() {
    setForward(defaultDirection);
}

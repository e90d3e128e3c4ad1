/*
 * Narrows the contact test to other sides' hittables and deals damage on entry, giving the blade's
 * own position as the hit point.
 */
#include "combat/Screw.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

SKY_REFLECT(Screw) {}

bool Screw::Triggers(const engine::Collider& other) const {
    return IsHitable(other) && !IsOwnSide(other);
}

void Screw::OnContact(engine::Collider& other) {
    if (Hitable* hitable = other.gameObject().GetComponent<Hitable>())
        Collide(*hitable, position());
}

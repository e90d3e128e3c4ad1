/*
 * Swaps the side test for an owner id test, in contacts and blast alike, through one shared
 * helper.
 */
#include "combat/IdBomb.h"

#include "combat/Target.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

SKY_REFLECT(IdBomb) {}

Target* IdBomb::Foe(const engine::Collider& collider) const {
    Target* target = collider.gameObject().GetComponent<Target>();
    return target && target->id != weapon ? target : nullptr;
}

// Anything off the hittable layer, such as ground, still triggers it; a hittable without a Target
// does not.
bool IdBomb::Triggers(const engine::Collider& other) const {
    return !IsHitable(other) || Foe(other) != nullptr;
}

void IdBomb::Splash() {
    engine::Vec3 at = position();
    for (engine::Collider* collider : engine::Physics::OverlapSphere(at, splashRange, HITABLE_MASK))
        if (Target* target = Foe(*collider)) Collide(*target, collider->ClosestPointOnBounds(at));
}

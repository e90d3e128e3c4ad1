/*
 * Holds what the kinds of target share: the path of a hit and the way in and out of the pool. A
 * kind's Hit calls StandardHit, which applies the armor, raises onHit and tells the caller whether
 * to explode. Init and Remove switch the object on and off, and by default that switch is also
 * what isAlive reads.
 */
#include "combat/Target.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

SKY_REFLECT(Target) {
    SKY_FIELD(id);
    SKY_FIELD(armor);
    SKY_FIELD(limit);
    r.Validator([](const Target& target, std::vector<std::string>& problems) {
        for (const std::string& problem : Armor::Validate(target.armor))
            problems.push_back("armor." + problem);
        // Blasts hit a target once per collider they reach, and everything aims at the target
        // object's own position: one hit volume, on the target's own object, on the layer
        // projectiles hit.
        const engine::GameObject& o = target.gameObject();
        const size_t colliders = o.GetComponents<engine::Collider>().size();
        // Zero colliders is reported as well as several, since a target without one could not be
        // hit.
        if (colliders != 1)
            problems.push_back("a target takes its hits through exactly one collider on its own "
                               "object; this one has " +
                               std::to_string(colliders));
        if (o.layer() != engine::Physics::kHittableLayer)
            problems.push_back("a target's object must be on the hittable layer " +
                               std::to_string(engine::Physics::kHittableLayer) + ", not " +
                               std::to_string(o.layer()));
    });
}

bool Target::isAlive() const {
    return gameObject().activeSelf();
}

void Target::Hit(const Damage& damage, engine::Vec3 point) {
    (void)point;
    onHit.Raise(*this, damage);
}

void Target::Destroy() {
    onDestroyed.Raise(*this);
}

bool Target::StandardHit(const Damage& damage, engine::Vec3 point) {
    if (!isAlive()) return false;
    // Damage the armor does not take raises no event and cannot destroy the target.
    if (!armor.Apply(damage)) return false;
    // The qualified name skips the override: a plain Hit would call the kind's own Hit, which
    // leads back here without end.
    Target::Hit(damage, point);
    return armorRate() <= 0;
}

void Target::Init(engine::Vec3 position, engine::Quat rotation) {
    (void)position;
    (void)rotation;
    gameObject().SetActive(true);
}

void Target::Remove() {
    StopMoving();
    armor.ResetInjury();
    // From here the default isAlive() is false, so StandardHit refuses further hits although the
    // armor is whole again.
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}

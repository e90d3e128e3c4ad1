// The base of every projectile: a pooled object that a weapon takes from the pool at its
// muzzle. It carries the shooter's owner id (`weapon`) into every damage it deals, through its
// collision component. Each kind sets up its flight when its object is activated, so a reused
// instance starts afresh at its new pose with its new owner.
#pragma once

#include "combat/Hitable.h"
#include "combat/MountCollision.h"
#include "core/AObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "world/Trail.h"

#include <cstdint>

namespace engine {
class Collider;
}

class Mount : public AObject {
    SKY_COMPONENT(Mount, AObject)

public:
    // The physics layer of everything hittable; area queries use it as a mask.
    static constexpr int HITABLE = 10;
    static constexpr uint32_t HITABLE_MASK = 1u << HITABLE;

    float range = 10;                      // units
    float speed = 5;                       // units per second
    int weapon = 0;                        // owner id, set on every instantiation
    engine::Ref<MountCollision> collision; // optional: without it nothing is damaged
    engine::Ref<Trail> trail;              // runtime: the trail riding on it, if any

    // Called on a template: an instance from the pool at the pose, carrying the owner id, and
    // activated (which runs the kind's flight set-up).
    Mount* Instantiate(engine::Vec3 position, engine::Quat rotation, int weapon);
    // Releases its trail (to fade where it is), deactivates and gives the object back to the
    // pool.
    void Remove();
    void Collide(Hitable& hitable, engine::Vec3 point);
    // One flight step; dt is the frame's scaled duration.
    virtual void Moving(float deltaTime) { (void)deltaTime; }

    void Update() override;
    // Every kind's contacts come through here: none while the projectile is not flying (a
    // contact delivered after it went back to the pool in the same step), none that Triggers
    // refuses; the rest go to OnContact.
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // Whether a contact with this collider concerns the projectile: by default anything but a
    // hittable of its own side (which it passes through).
    virtual bool Triggers(const engine::Collider& other) const;
    // What the kind does on a contact that concerns it: hit, explode, end.
    virtual void OnContact(engine::Collider& other) { (void)other; }

    // A trail from the template (if any) rides on this projectile from its next frame update
    // on: taken there, not inside the activation that calls this, so the projectile's subtree
    // never changes while it is being enabled.
    void AttachTrail(Trail* prefab);
    // Room for the trail it will carry as a child.
    void PrepareAhead() override { goTransform().ReserveChildren(1); }
    void ReleaseTrail();
    // Ground height under a point; y = 0 when the level has no landscape, so that falling
    // projectiles still land instead of flying on for ever.
    float GroundHeight(engine::Vec3 point) const;
    // Damages every hittable collider within `radius` of the projectile, once per collider, in
    // the query's order, skipping colliders of the projectile's own side (tag). With
    // closestPoints the point handed on is the nearest point of each collider's bounds, else
    // the projectile's position.
    void AreaExplosion(float radius, bool closestPoints);
    static bool IsHitable(const engine::Collider& collider);
    bool IsOwnSide(const engine::Collider& collider) const;

private:
    engine::Ref<Trail> pendingTrail_;
};

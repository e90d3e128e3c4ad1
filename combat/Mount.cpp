/*
 * Carries a projectile through its pooled life: Instantiate pops and activates an instance, Update
 * takes up a waiting trail and then moves it, contacts are filtered before OnContact, and Remove
 * returns it to the pool. Damage, from a single hit or a blast, goes through Collide, which adds
 * the owner id.
 */
#include "combat/Mount.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "world/Landscape.h"

SKY_REFLECT(Mount) {
    SKY_FIELD(range);
    SKY_FIELD(speed);
    SKY_FIELD(collision);
}

Mount* Mount::Instantiate(engine::Vec3 position, engine::Quat rotation, int weaponId) {
    Mount* mount = SceneResources::Pop<Mount>(*this, position, rotation);
    if (!mount) return nullptr;
    // Set before activation, so the enabling code already sees the new owner and not the one from
    // the previous flight.
    mount->weapon = weaponId;
    mount->gameObject().SetActive(true);
    return mount;
}

// The trail is let go first, so the pooled object does not keep a reference to it into its next
// flight.
void Mount::Remove() {
    ReleaseTrail();
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}

void Mount::AttachTrail(Trail* prefab) {
    // Drops both a riding trail and a waiting one, so a projectile never holds two.
    ReleaseTrail();
    pendingTrail_ = prefab;
}

void Mount::ReleaseTrail() {
    pendingTrail_.reset();
    if (Trail* t = trail.get()) t->RemoveEffect();
    trail.reset();
}

void Mount::Collide(Hitable& hitable, engine::Vec3 point) {
    if (MountCollision* c = collision.get()) c->Collide(hitable, point, weapon);
}

void Mount::Update() {
    if (Trail* prefab = pendingTrail_.get()) {
        // Cleared before the trail is taken, so one attach call yields at most one trail.
        pendingTrail_.reset();
        trail = prefab->Instantiate(goTransform());
    }
    Moving(engine::Time::deltaTime());
}

float Mount::GroundHeight(engine::Vec3 point) const {
    Landscape* landscape = Landscape::Find();
    return landscape ? landscape->GetHeight(point) : 0.0f;
}

void Mount::AreaExplosion(float radius, bool closestPoints) {
    // Read once, so every collider is measured from the same centre even if a hit moves or pools
    // this projectile.
    engine::Vec3 at = position();
    // The query's own list: hits below deactivate and pool colliders, and may set off other
    // blasts whose queries get lists of their own, while this one is walked.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(at, radius, HITABLE_MASK)) {
        if (IsOwnSide(*collider)) continue;
        Hitable* hitable = collider->gameObject().GetComponent<Hitable>();
        if (!hitable) continue;
        Collide(*hitable, closestPoints ? collider->ClosestPointOnBounds(at) : at);
    }
}

void Mount::OnTriggerEnter(engine::Collider& other) {
    if (!isActiveAndEnabled() || !Triggers(other)) return;
    OnContact(other);
}

bool Mount::Triggers(const engine::Collider& other) const {
    // Both conditions are needed to refuse: ground or scenery carrying the shooter's own tag still
    // counts as a contact.
    return !(IsHitable(other) && IsOwnSide(other));
}

bool Mount::IsHitable(const engine::Collider& collider) {
    return collider.gameObject().layer() == HITABLE;
}

bool Mount::IsOwnSide(const engine::Collider& collider) const {
    return collider.gameObject().tag() == gameObject().tag();
}

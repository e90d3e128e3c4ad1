// Engine physics: colliders. A collider is a behaviour whose shape takes part in the contact
// test after every physics step and in overlap queries while it is present (enabled, its object
// active in hierarchy, not removed). There are no forces: trigger and solid colliders report
// overlaps alike, and nothing blocks movement. Depends on engine/core only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Bounds.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;
namespace physics {
struct ColliderShape;
}

class Collider : public Behaviour {
    SKY_COMPONENT(Collider, Behaviour)

public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;

    // The running state of the behaviour: enabled, object active in hierarchy, not removed.
    bool present() const { return isActiveAndEnabled(); }
    // World axis-aligned box around the shape at the current pose.
    virtual Bounds bounds() const = 0;
    // p clamped to bounds(): p itself when inside. Not the closest point of the shape.
    Vec3 ClosestPointOnBounds(Vec3 p) const { return bounds().ClosestPoint(p); }
    // Increases with creation, copies included; the contact order is by these ids.
    uint64_t colliderId() const { return colliderId_; }
    // Gives the collider the next id, as if it were made now. For a copy made ahead of time and
    // kept out of the scene until wanted (a pool's spare): taken, it must sort after everything
    // made before that moment, exactly as a copy made then would. Only while not registered.
    void TakeNewId();
    int layer() const;

    // The shape in world space at the current pose (for the world's tests).
    virtual void WriteShape(physics::ColliderShape& out) const = 0;

    // Registration with the world follows presence exactly; final so that a subclass cannot
    // forget to pass them on.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    uint64_t colliderId_;
    // Counts the times the collider stopped being present. A contact found by a test is
    // delivered only while both colliders still have the count they had at the test, so one that
    // left and came back in between does not get a stale entry.
    uint64_t absenceEpoch_ = 0;
    PhysicsWorld* world_ = nullptr; // set while registered
    uint32_t slot_ = 0;             // the world's slot while registered
};

} // namespace engine

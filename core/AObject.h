// The base of most of the game's behaviours: short access to the object's node and activation,
// and GetTick, a divider that lets a behaviour do its heavier work on every n-th call only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class AObject : public engine::Behaviour {
    SKY_COMPONENT(AObject, engine::Behaviour)

public:
    engine::Transform& goTransform() const;

    // Pass-throughs to the node (world values unless named local).
    engine::Vec3 position() const { return goTransform().position(); }
    void setPosition(engine::Vec3 p) { goTransform().setPosition(p); }
    engine::Vec3 localPosition() const { return goTransform().localPosition(); }
    void setLocalPosition(engine::Vec3 p) { goTransform().setLocalPosition(p); }
    engine::Quat rotation() const { return goTransform().rotation(); }
    void setRotation(engine::Quat q) { goTransform().setRotation(q); }
    engine::Quat localRotation() const { return goTransform().localRotation(); }
    void setLocalRotation(engine::Quat q) { goTransform().setLocalRotation(q); }
    engine::Vec3 localScale() const { return goTransform().localScale(); }
    void setLocalScale(engine::Vec3 s) { goTransform().setLocalScale(s); }
    engine::Transform* parent() const { return goTransform().parent(); }
    // Keeps the world pose, as reparenting a node does.
    void setParent(engine::Transform* p) { goTransform().SetParent(p); }
    engine::Vec3 forward() const { return goTransform().forward(); }
    void setForward(engine::Vec3 v) { goTransform().setForward(v); }
    // The node's up direction.
    engine::Vec3 normal() const { return goTransform().up(); }
    void setNormal(engine::Vec3 v) { goTransform().setUp(v); }

    // The object's own active flag; writing the current value does nothing.
    bool show() const;
    void setShow(bool value);

    void LookAt(engine::Vec3 point) { goTransform().LookAt(point); }
    void Rotate(engine::Vec3 angles, engine::Space space = engine::Space::Self) {
        goTransform().Rotate(angles, space);
    }

    // True when the number of earlier calls is a multiple of n; every call counts, so the first
    // call is true and GetTick(10) is true on calls 1, 11, 21, ... Only 0 is a multiple of 0, so
    // GetTick(0) is true on the first call alone.
    bool GetTick(int n);
    int tick = 0;

private:
    mutable engine::Transform* goTransform_ = nullptr;
};

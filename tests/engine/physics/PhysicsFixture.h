// A runtime with helpers for building colliders and driving physics steps.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/RuntimeFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

// Records every contact entry its object receives as "Receiver<-Other".
class ContactLog : public Behaviour {
    SKY_COMPONENT(ContactLog, Behaviour)

public:
    static std::vector<std::string>& Entries() {
        static std::vector<std::string> entries;
        return entries;
    }
    void OnTriggerEnter(Collider& other) override {
        Entries().push_back(gameObject().name() + "<-" + other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    std::function<void(Collider&)> onEnter;
};

using Log = std::vector<std::string>;

// Public helpers, so table cases can build their scene through the fixture.
class PhysicsTest : public RuntimeFixture {
public:
    void SetUp() override {
        ContactLog::Entries().clear();
        Warm(); // the first frame runs no step
    }

    // One 0.02 s frame: exactly one physics step.
    void Step() { Frame(); }
    Log Take() {
        Log out = ContactLog::Entries();
        ContactLog::Entries().clear();
        return out;
    }

    GameObject* Object(const std::string& name, Vec3 position, GameObject* parent = nullptr,
                       int layer = Physics::kHittableLayer) {
        GameObject* o = rt.CreateObject(name);
        o->setLayer(layer);
        if (parent) o->transform().SetParent(&parent->transform(), false);
        o->transform().setPosition(position);
        return o;
    }
    SphereCollider* Sphere(GameObject* o, float radius, bool trigger = true) {
        auto* s = o->AddComponent<SphereCollider>();
        s->radius = radius;
        s->isTrigger = trigger;
        return s;
    }
    BoxCollider* Box(GameObject* o, Vec3 size) {
        auto* b = o->AddComponent<BoxCollider>();
        b->size = size;
        return b;
    }
    // A ground through the given world points, one child per vertex.
    ProfileCollider* Profile(GameObject* o, const std::vector<Vec3>& points) {
        for (size_t i = 0; i < points.size(); ++i)
            Object(o->name() + ".p" + std::to_string(i), points[i], o);
        return o->AddComponent<ProfileCollider>();
    }
    // An object with a sphere trigger and a contact log.
    GameObject* Target(const std::string& name, Vec3 position, float radius = 0.5f,
                       int layer = Physics::kHittableLayer) {
        GameObject* o = Object(name, position, nullptr, layer);
        Sphere(o, radius);
        o->AddComponent<ContactLog>();
        return o;
    }
    static ContactLog& LogOf(GameObject* o) { return *o->GetComponent<ContactLog>(); }

    PhysicsWorld& world() { return rt.Service<PhysicsWorld>(); }
    using RuntimeFixture::rt;
};

} // namespace physics_test

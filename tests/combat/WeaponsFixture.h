// A scene with an object pool and physics, driven by 0.02 s frames (one physics step each, the
// first frame already run),
// with helpers that build the weapon, projectile and target templates the tests share.
#pragma once

#include "combat/Mount.h"
#include "combat/SplashDamage.h"
#include "combat/Target.h"
#include "core/SceneResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "support/RuntimeFixture.h"
#include "world/Effect.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A target that keeps its wreck and records every accepted hit.
class RecordingTarget : public Target {
    SKY_COMPONENT(RecordingTarget, Target)
    std::vector<Damage> hits;
    std::vector<engine::Vec3> points;
    int destroyed = 0;
    void Hit(const Damage& damage, engine::Vec3 point) override {
        bool out = StandardHit(damage, point);
        hits.push_back(damage);
        points.push_back(point);
        if (out) {
            ++destroyed;
            Destroy();
        }
    }
};

class WeaponsTest : public RuntimeFixture {
protected:
    void SetUp() override {
        rt.CreateObject("Pool")->AddComponent<SceneResources>();
        Warm(); // from here on, each Frame is one physics step, then the frame update
    }

    engine::GameObject* Object(const std::string& name, engine::Vec3 at = engine::Vec3(0),
                               const std::string& tag = "", int layer = 0) {
        engine::GameObject* o = rt.CreateObject(name);
        o->setTag(tag);
        o->setLayer(layer);
        o->transform().setPosition(at);
        return o;
    }
    engine::SphereCollider* Sphere(engine::GameObject* o, float radius) {
        auto* s = o->AddComponent<engine::SphereCollider>();
        s->radius = radius;
        s->isTrigger = true;
        return s;
    }
    // A hittable target of health `health` and class Vehicles, with one sphere collider.
    RecordingTarget* Victim(const std::string& name, engine::Vec3 at, const std::string& tag,
                            float health = 100, int id = 0) {
        engine::GameObject* o = Object(name, at, tag, engine::Physics::kHittableLayer);
        Sphere(o, 0.5f);
        auto* t = o->AddComponent<RecordingTarget>();
        t->armor.type = Armor::Type::Vehicles;
        t->armor.health = health;
        t->id = id;
        return t;
    }
    // A projectile template of kind T with a splash damage of `amount` for every class.
    template <class T>
    T* ProjectileTemplate(const std::string& name, const std::string& tag, float amount = 10,
                          float colliderRadius = 0) {
        engine::GameObject* o = rt.CreateTemplateObject(name);
        o->setTag(tag);
        if (colliderRadius > 0) Sphere(o, colliderRadius);
        auto* damage = o->AddComponent<SplashDamage>();
        damage->damageConfigurator = DamageConfigurator(amount, amount, amount, amount);
        auto* mount = o->AddComponent<T>();
        mount->collision = damage;
        return mount;
    }
    Effect* EffectTemplate(const std::string& name) {
        return rt.CreateTemplateObject(name)->AddComponent<Effect>();
    }
    // Effects showing in the scene under a template name.
    size_t Shown(const std::string& name) const {
        size_t n = 0;
        for (Effect* e : rt.FindObjectsOfType<Effect>())
            if (e->gameObject().name() == name) ++n;
        return n;
    }
    static size_t Idle(const std::string& name) {
        size_t n = 0;
        for (auto& ref : SceneResources::current()->resources[name])
            if (ref.get() && !ref.get()->activeSelf()) ++n;
        return n;
    }
    static std::vector<std::string> Problems(const engine::Component& c) {
        return engine::TypeInfo::Validate(c);
    }
};

// A stand-in plane for the tests of the player's side, the spawners and the world checks: a
// pooled target that records the plane operations it is asked for.
#pragma once

#include "combat/Target.h"
#include "core/SceneResources.h"
#include "player/AirplaneBridge.h"
#include "support/RuntimeFixture.h"

#include <vector>

class FakePlane : public Target, public Plane {
    SKY_COMPONENT(FakePlane, Target)

public:
    std::vector<engine::Vec3> moves;
    int fires = 0;
    int bombs = 0;
    int explosions = 0;
    float overheat = 0;

    Plane* InstantiatePlane(engine::Vec3 position, engine::Quat rotation) override {
        FakePlane* p = SceneResources::Pop<FakePlane>(*this, position, rotation);
        if (p) p->gameObject().SetActive(true);
        return p;
    }
    void SetId(int value) override { id = value; }
    void Move(engine::Vec3 direction) override { moves.push_back(direction); }
    void Fire() override { ++fires; }
    void DropBomb() override { ++bombs; }
    float gunOverheat() const override { return overheat; }
    bool isAlive() const override { return Target::isAlive(); }
    void Explode() override {
        ++explosions;
        Destroy();
    }
    // As a plane does: raise onDestroyed, then go back to the pool.
    void Destroy() override {
        Target::Destroy();
        gameObject().SetActive(false);
        SceneResources::Push(&gameObject());
    }
};

// A runtime with a pool and a plane template named `name`.
class PlaneFixture : public RuntimeFixture {
protected:
    PlaneFixture() { Make("Pool")->AddComponent<SceneResources>(); }

    FakePlane* PlaneTemplate(const std::string& name) {
        engine::GameObject* o = rt.CreateTemplateObject(name);
        return o->AddComponent<FakePlane>();
    }
    // A live plane in the scene at the pose.
    FakePlane* LivePlane(engine::Vec3 position = engine::Vec3(0),
                         engine::Vec3 forward = {0, 0, 1}) {
        FakePlane* p = Make("Plane")->AddComponent<FakePlane>();
        p->setPosition(position);
        p->setForward(forward);
        return p;
    }
    template <class T>
    static std::vector<std::string> Problems(const T& c) {
        return engine::TypeInfo::Validate(c);
    }
};

// A fixed target of the level: a hut, a bunker, a bridge. It stays in the scene when destroyed:
// its hit volume goes off, its view plays the explosion and hides (the wreck placed beside the
// view shows from then on), and the behaviour is disabled, which is what makes it count as no
// longer alive.
#pragma once

#include "combat/Target.h"
#include "combat/UnitView.h"
#include "engine/physics/Collider.h"

class Structure : public Target {
    SKY_COMPONENT(Structure, Target)

public:
    engine::Ref<UnitView> view; // optional
    engine::Ref<engine::Collider> structureCollider;
    // Joins the side found by the structure's own tag before its first frame.
    bool addToFraction = true;

    bool isAlive() const override { return enabled(); }
    void Hit(const Damage& damage, engine::Vec3 point) override;
    // Collider off, explode clip, view hidden, onDestroyed, behaviour off.
    virtual void Explode();

    void Start() override;
};

// An engine of an airship: a target of its own, hung under the airship object. Shot off, it
// hits its airship with its configured damage (nobody's kill), and stays on as a wreck.
#pragma once

#include "combat/Airship.h"
#include "combat/DamageConfigurator.h"
#include "combat/Fraction.h"
#include "combat/Target.h"
#include "combat/UnitView.h"
#include "engine/physics/Collider.h"

class AirshipEngine : public Target {
    SKY_COMPONENT(AirshipEngine, Target)

public:
    engine::Ref<Airship> airship;
    engine::Ref<UnitView> view; // optional
    // What the airship takes when this engine is destroyed.
    DamageConfigurator damageConfigurator;
    engine::Ref<engine::Collider> engineCollider; // the hit volume

    // Its hit volume is on, and it is in the scene: an engine of an airship that went back to
    // the pool keeps its collider enabled, but must not be chased by the AI.
    bool isAlive() const override;
    void Hit(const Damage& damage, engine::Vec3 point) override;
    // Hits the airship, collider off, explode clip, view hidden, onDestroyed, behaviour off.
    void Explose();
    // Whole again for a pooled airship taken from the pool: full armor, a destroyed engine
    // gets its collider, view and behaviour back, and every engine its place in its side.
    void Rearm();
    // Off its side while its airship is in the pool: crews and pilots would chase a ghost, and
    // a mission would count it alive.
    void LeaveSide();

    void Start() override;

private:
    void JoinSide();
    engine::Ref<Fraction> side_; // the side it has joined, or none
};

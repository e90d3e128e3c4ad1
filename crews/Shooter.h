// The crew of a turret. It keeps a target of a wanted armor class while it stays within
// `range`, and every frame aims the turret at the target's position led by `advance` units
// along the target's forward; the turret fires by itself once aimed and loaded. Targets are
// revised every DELAY-th physics step. The crew finds its side by its own tag and stops for
// good when its turret is destroyed.
#pragma once

#include "combat/Fraction.h"
#include "combat/Target.h"
#include "combat/Turret.h"
#include "core/AObject.h"
#include "engine/core/Ref.h"

class Shooter : public AObject {
    SKY_COMPONENT(Shooter, AObject)

public:
    static constexpr int DELAY = 5;

    engine::Ref<Turret> turret;
    float range = 0;
    float advance = 0; // lead along the target's forward
    engine::Ref<Fraction> fraction;
    int unitMask = 0;
    engine::Ref<Target> target;

    // The revision of one DELAY-th step.
    void UpdateTarget();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void SetTarget(Target* value);
    void OnTurretDestroyed(Target& turret);
};

// The crew of one airship weapon: the gun at index `id` of its airship. It keeps a target while
// it stays within `range` and inside its field of fire (the cone of cosine `angle` about the
// direction the gunner faced when it took its post), aims at it every frame and pulls the
// trigger; the airship fires only when that weapon is aimed and loaded. Targets are revised
// every DELAY-th physics step. Gunners find their side by the airship's tag, not through the
// commander: without a side they never see an enemy and hold fire.
#pragma once

#include "combat/Airship.h"
#include "combat/Fraction.h"
#include "combat/Target.h"
#include "crews/Junior.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Gunner : public Junior {
    SKY_COMPONENT(Gunner, Junior)

public:
    static constexpr int DELAY = 5;

    int id = 0; // the airship weapon it serves
    engine::Ref<Airship> airship;
    float range = 0;
    // Cosine of the half-angle of the field of fire (0.5: 60 degrees either side).
    float angle = 0;
    int unitMask = 0;
    // Multiplied into the gunner's position for the range test of a new target.
    engine::Vec3 filter{0, 1, 1};
    engine::Ref<Fraction> fraction;
    engine::Ref<Target> target;
    // The centre of the field of fire: the gunner's forward when it took its post.
    engine::Vec3 attackDirection{0, 0, 1};

    // The revision of one DELAY-th step: keeps the target while in reach, else searches anew.
    void UpdateTarget();
    // The first enemy that a new search accepts, or none.
    Target* Search() const;
    // Whether the held target is still within range and the field of fire.
    bool InReach(const Target& t) const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void SetTarget(Target* value);
};

// A structure that comes apart as it is damaged: its pieces (StructureParticle) are aimed away
// from a blast centre before the first frame, and each fall of health releases more of them,
// never to come back. SetState takes the share of health left; with `target` set, every change
// of that target's armor calls it (pieces thrown), so data alone can place a collapse.
//
// Keep the pieces outside the structure's view: the view is hidden when the structure
// explodes, and the pieces in flight must stay visible.
#pragma once

#include "combat/StructureParticle.h"
#include "combat/Target.h"
#include "core/AObject.h"
#include "core/Interval.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

class StructureExplosionAnimation : public AObject {
    SKY_COMPONENT(StructureExplosionAnimation, AObject)

public:
    std::vector<engine::Ref<StructureParticle>> particles;
    engine::Vec3 gravity{0, -9.8f, 0};
    engine::Vec3 center{0, -1, 0}; // blast centre, from the object's position
    Interval force{1, 5};          // throw speeds
    Interval lifeTime{2, 3};       // seconds each piece is shown once thrown
    float rotateAngle = 180;       // tumbling, degrees per second at unit mass
    engine::Ref<Target> target;    // optional: whose armor drives the collapse

    // Runtime.
    std::vector<engine::Ref<StructureParticle>> activeParticle; // pieces in flight
    int currentState = 0;                                       // pieces released so far

    // rate: the share of health left. Releases pieces up to floor((1 - rate) × count): thrown
    // when animating, hidden at once otherwise.
    void SetState(float rate, bool animate);

    void Start() override;
    void FixedUpdate() override;

private:
    void OnArmorUpdated(Armor& armor);
};

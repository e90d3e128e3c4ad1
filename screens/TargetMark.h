// The mark of a target (an enemy plane, an airship, the wingman): joins the marks before its
// first frame and at each later enabling, leaves when the target is destroyed (or its object is
// disabled), its arrow lent by the pool.
#pragma once

#include "combat/Target.h"
#include "screens/Mark.h"

class TargetMark : public Mark {
    SKY_COMPONENT(TargetMark, Mark)

public:
    engine::Ref<Target> target;

    void UpdatePosition(engine::Vec3 point, engine::Vec3 direction) override {
        PlaceAtEdge(point, direction);
    }
    void SetVisibility(bool visible) override;

    void Start() override;
    void OnEnable() override { JoinOnEnable(); }
    void OnDisable() override { LeaveOnDisable(); }

private:
    void OnTargetDestroyed(Target& target);
};

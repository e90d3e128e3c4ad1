// The mark of a bonus (a repair crate): joins before its first frame and at each later enabling,
// leaves when the bonus is removed (collected or expired) or its object is disabled.
#pragma once

#include "player/Bonus.h"
#include "screens/Mark.h"

class BonusMark : public Mark {
    SKY_COMPONENT(BonusMark, Mark)

public:
    engine::Ref<Bonus> bonus;

    void UpdatePosition(engine::Vec3 point, engine::Vec3 direction) override {
        PlaceAtEdge(point, direction);
    }
    void SetVisibility(bool visible) override;

    void Start() override;
    void OnEnable() override { JoinOnEnable(); }
    void OnDisable() override { LeaveOnDisable(); }

private:
    void OnBonusRemoved(Bonus& bonus);
};

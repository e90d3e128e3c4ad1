// The mark of a cargo box: over the box while it waits on the ground, over its destination while
// a plane carries it. Its arrow is its own copy of the template, made once; the mark stays in the
// list for good, and its arrow is hidden while the mark's object is disabled (the pooled box
// waiting for its next use).
#pragma once

#include "missions/SupportBox.h"
#include "screens/Mark.h"

class SupportBoxMark : public Mark {
    SKY_COMPONENT(SupportBoxMark, Mark)

public:
    engine::Ref<SupportBox> supportBox;

    // The box, or its destination while it is carried; + offset / 2.
    engine::Vec3 GetPosition() const override;
    void UpdatePosition(engine::Vec3 point, engine::Vec3 direction) override {
        PlaceAtEdge(point, direction);
    }
    void SetVisibility(bool visible) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vec3 Followed() const;
};

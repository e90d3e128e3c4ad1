// The playing field of the side view: the rectangle planes may not leave (width along z,
// height along y) and the two portal borders across which units wrap around.
#pragma once

#include "core/AObject.h"

class Landscape;

class GameWorldSpace : public AObject {
    SKY_COMPONENT(GameWorldSpace, AObject)

public:
    static constexpr const char* TAG = "GameWorldSpace";

    engine::Vec2 area{0};   // half width (x, along z), half height (y)
    engine::Vec2 center{0}; // centre relative to the object: x along z, y along y
    float portalBorder = 0; // distance of both portal borders from the object along z
    engine::Ref<Landscape> landscape;

    static GameWorldSpace* Find();

    // Above the ground under the point; true where there is no landscape.
    bool CheckHeight(engine::Vec3 point) const;
    // Portal jumpers wrap across the portal borders along z; everything else is put on the play
    // plane (x = 0) and clamped into the field.
    engine::Vec3 UpdatePosition(engine::Vec3 point, bool portalJumper) const;

    float left() const { return left_; }
    float right() const { return right_; }
    float top() const { return top_; }
    float bottom() const { return bottom_; }
    float leftPortalBorder() const { return leftPortalBorder_; }
    float rightPortalBorder() const { return rightPortalBorder_; }

    void Awake() override;

private:
    float left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    float leftPortalBorder_ = 0, rightPortalBorder_ = 0;
};

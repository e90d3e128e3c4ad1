// A joystick look of a base picture and a stick picture. The stick follows the last offset
// every physics step, touched or not, limited to `radius` from the base and smoothed by
// `smooth` per second; with a zero offset it glides back to the middle. The stick is expected
// to be a child of the base, so a dynamic joystick carries it along when the base moves.
#pragma once

#include "ui/UIJoystickView.h"
#include "ui/UIView.h"

class UIJoystickViewMove : public UIJoystickView {
    SKY_COMPONENT(UIJoystickViewMove, UIJoystickView)

    float radius = 50; // local units
    float smooth = 10; // per second
    engine::Ref<UIView> background;
    engine::Ref<UIView> stick;
    // Show the base only while the joystick is touched.
    bool hideBackground = false;
    engine::Vec3 direction{0, 0, 0};
    engine::Vec3 sourceLocation{0, 0, 0};

    void UpdateStickLocation(engine::Vec3 offset) override;
    void UpdateLocation(engine::Vec3 location) override;
    void ResetLocation() override;

    // Where the stick is heading: direction's x and y, its whole length clamped to the radius.
    engine::Vec3 StickTarget() const;

    void Start() override;
    void FixedUpdate() override;
};

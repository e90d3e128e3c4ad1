// The look of a joystick: told where the centre is and how far the stick is from it, in the
// joystick's local units. The joystick itself never limits the offset; a view may.
#pragma once

#include "ui/UIElement.h"

class UIJoystickView : public UIElement {
    SKY_COMPONENT(UIJoystickView, UIElement)

    // Offset of the stick from the centre.
    virtual void UpdateStickLocation(engine::Vec3 offset) = 0;
    // Where the centre now is.
    virtual void UpdateLocation(engine::Vec3 location) = 0;
    // Back to rest: stick centred, base at its start.
    virtual void ResetLocation() = 0;
};

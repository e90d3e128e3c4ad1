/*
 * Turns the phases of a held touch into view changes and repeated press or release events.
 */
#include "ui/UIRepeatButton.h"

#include "engine/core/FieldCodecs.h"

using engine::TouchPhase;

SKY_REFLECT(UIRepeatButton) {}

bool UIRepeatButton::SetEvent(const UITouch& touch) {
    UIButtonView* v = view.get();
    switch (touch.phase) {
    case TouchPhase::Began:
        if (v) v->Press(true);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
        // Tests the rectangle alone; isDisabled and visibility only gate new touches.
        bool inside = BoundContains(touch.point());
        if (v) v->Press(inside);
        if (inside)
            OnPressed();
        else
            OnReleased();
        break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        OnReleased();
        if (v) v->Press(false);
        break;
    }
    // Accepting the began phase makes UITouchRouter capture the touch, so later phases arrive even
    // outside the rectangle.
    return true;
}

/*
 * Turns the phases of a touch into view presses and button events. isFocused ties them together:
 * Began sets it, and without it the later phases have no effect.
 */
#include "ui/UIButton.h"

#include "engine/core/FieldCodecs.h"

using engine::TouchPhase;

SKY_REFLECT(UIButton) {}

bool UIButton::SetEvent(const UITouch& touch) {
    UIButtonView* v = view.get();
    switch (touch.phase) {
    case TouchPhase::Began:
        isFocused = true;
        if (v) v->Press(true);
        OnFocused();
        break;
    case TouchPhase::Moved:
        if (isFocused && v) v->Press(BoundContains(touch.point()));
        break;
    case TouchPhase::Stationary:
        break;
    case TouchPhase::Ended:
        if (!isFocused) break;
        if (v) v->Press(false);
        if (BoundContains(touch.point())) OnClicked();
        // Cleared after OnClicked, so click listeners still see isFocused as true.
        isFocused = false;
        break;
    case TouchPhase::Cancelled:
        if (!isFocused) break;
        if (v) v->Press(false);
        isFocused = false;
        break;
    }
    return true;
}

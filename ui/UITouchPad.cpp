/*
 * Converts routed touches into drag events, with isFocused linking the phases of one drag and
 * previousPosition holding the last reported pixel point.
 */
#include "ui/UITouchPad.h"

#include "engine/core/FieldCodecs.h"
#include "ui/UILayer.h"

using engine::TouchPhase;

SKY_REFLECT(UITouchPad) {
    SKY_FIELD(size);
}

engine::Rect UITouchPad::bound() const {
    engine::Vec3 p = position();
    return engine::Rect{p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
}

bool UITouchPad::Contains(const engine::Ray& ray) {
    if (!show()) return false;
    engine::Vec3 p = position();
    return UILayer::RectContains({p.x, p.y}, size, {ray.origin.x, ray.origin.y});
}

bool UITouchPad::SetEvent(const UITouch& touch) {
    switch (touch.phase) {
    case TouchPhase::Began:
        isFocused = true;
        previousPosition = touch.screenPosition;
        onTouchBegan.Raise(this, touch.point());
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        // Without a began, previousPosition would be stale and the first delta a jump.
        if (!isFocused) break;
        // From (100, 50) to (104, 47) reports (4, -3).
        onTouchMoved.Raise(this, touch.screenPosition - previousPosition);
        previousPosition = touch.screenPosition;
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        if (!isFocused) break;
        // Cleared before raising, so a handler already sees the pad unfocused.
        isFocused = false;
        onTouchEnded.Raise(this, touch.point());
        break;
    }
    return true;
}

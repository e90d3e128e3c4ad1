/*
 * Recognises taps from a touch pad's began and ended events, carrying the down point and a focus
 * flag from one to the other.
 */
#include "ui/UITapZone.h"

#include "engine/core/FieldCodecs.h"
#include "ui/UILayer.h"

SKY_REFLECT(UITapZone) {
    SKY_FIELD(touchPad).Required("a tap zone needs the touch pad it listens to");
    SKY_FIELD(size);
    SKY_FIELD(delta);
    SKY_FIELD(isDisabled);
}

void UITapZone::Start() {
    if (UITouchPad* pad = touchPad.get()) {
        pad->onTouchBegan.Subscribe(this, &UITapZone::OnTouchBegan);
        pad->onTouchEnded.Subscribe(this, &UITapZone::OnTouchEnded);
    }
}

void UITapZone::OnTouchBegan(UITouchPad*, engine::Vec2 point) {
    engine::Vec3 p = position();
    if (!isDisabled && show() && UILayer::RectContains({p.x, p.y}, size, point)) {
        previousPoint = point;
        isFocused = true;
    } else {
        // Clears any focus left from an earlier touch, so its end cannot count as a tap here.
        isFocused = false;
    }
}

void UITapZone::OnTouchEnded(UITouchPad*, engine::Vec2 point) {
    // With delta 10, down at (0, 0) and up at (6, 8) is exactly 10 apart and is no tap.
    if (isFocused && !onTap.empty() && glm::distance(point, previousPoint) < delta)
        onTap.Raise(this);
    isFocused = false;
}

#include "ui/UIRepeatButton.h"

#include "ui/UILayer.h"

using engine::TouchPhase;

SKY_REFLECT(UIRepeatButton) {
    r.Field("size", &UIRepeatButton::size);
    r.Field("view", &UIRepeatButton::view);
    r.Field("isDisabled", &UIRepeatButton::isDisabled);
}

void UIRepeatButton::setShow(bool value) {
    UIElement::setShow(value);
    if (UIButtonView* v = view.get()) v->Show(value);
}

void UIRepeatButton::setDisable(bool value) {
    if (UIButtonView* v = view.get()) v->Disable(value);
    isDisabled = value;
}

engine::Rect UIRepeatButton::bound() const {
    engine::Vec3 p = position();
    return engine::Rect{p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
}

bool UIRepeatButton::BoundContains(engine::Vec2 point) const {
    engine::Vec3 p = position();
    return UILayer::RectContains({p.x, p.y}, size, point);
}

bool UIRepeatButton::Contains(const engine::Ray& ray) {
    if (isDisabled || !show()) return false;
    return BoundContains({ray.origin.x, ray.origin.y});
}

bool UIRepeatButton::SetEvent(const UITouch& touch) {
    UIButtonView* v = view.get();
    switch (touch.phase) {
    case TouchPhase::Began:
        if (v) v->Press(true);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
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
    return true;
}

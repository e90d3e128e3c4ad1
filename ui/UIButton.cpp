#include "ui/UIButton.h"

#include "ui/UILayer.h"

using engine::TouchPhase;

SKY_REFLECT(UIButton) {
    r.Field("view", &UIButton::view);
    r.Field("size", &UIButton::size);
    r.Field("isDisabled", &UIButton::isDisabled);
}

void UIButton::setShow(bool value) {
    UIElement::setShow(value);
    if (UIButtonView* v = view.get()) v->Show(value);
}

void UIButton::setDisable(bool value) {
    if (UIButtonView* v = view.get()) v->Disable(value);
    isDisabled = value;
}

engine::Rect UIButton::bound() const {
    engine::Vec3 p = position();
    return engine::Rect{p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
}

bool UIButton::BoundContains(engine::Vec2 point) const {
    engine::Vec3 p = position();
    return UILayer::RectContains({p.x, p.y}, size, point);
}

bool UIButton::Contains(const engine::Ray& ray) {
    if (isDisabled || !show()) return false;
    return BoundContains({ray.origin.x, ray.origin.y});
}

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

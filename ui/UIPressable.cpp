/*
 * Holds the hit testing and the view updates that button kinds build on.
 */
#include "ui/UIPressable.h"

#include "engine/core/FieldCodecs.h"
#include "ui/UILayer.h"

SKY_REFLECT(UIPressable) {
    r.Abstract(); // a button kind decides what its touches do
    SKY_FIELD(view);
    SKY_FIELD(size);
    SKY_FIELD(isDisabled);
}

void UIPressable::setShow(bool value) {
    UIElement::setShow(value);
    if (UIButtonView* v = view.get()) v->Show(value);
}

void UIPressable::setDisable(bool value) {
    if (UIButtonView* v = view.get()) v->Disable(value);
    isDisabled = value;
}

engine::Rect UIPressable::bound() const {
    engine::Vec3 p = position();
    // Position (10, 5) with size (4, 2) gives the low corner (8, 4).
    return engine::Rect{p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
}

// Ignores the disabled and hidden states, so a kind can use it to follow a touch already held;
// Contains adds those checks for new ones.
bool UIPressable::BoundContains(engine::Vec2 point) const {
    engine::Vec3 p = position();
    return UILayer::RectContains({p.x, p.y}, size, point);
}

bool UIPressable::Contains(const engine::Ray& ray) {
    if (isDisabled || !show()) return false;
    return BoundContains({ray.origin.x, ray.origin.y});
}

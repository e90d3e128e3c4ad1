/*
 * Turns routed touches into offsets from a centre, raising an event and moving the optional view
 * at each phase. The isFocused flag ties the phases together: Began sets it, and movement or
 * release counts only while it is set. Hit tests use world x and y, while offsets are taken in
 * local space.
 */
#include "ui/UIJoystick.h"

#include "engine/core/FieldCodecs.h"
#include "ui/UILayer.h"

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

SKY_REFLECT(UIJoystick) {
    SKY_FIELD(view);
    SKY_FIELD(size);
    SKY_FIELD(dynamic);
    r.Validator([](const UIJoystick& j, std::vector<std::string>& problems) {
        // The default size is (0, 0), so a joystick whose size was never set is reported.
        if (j.size.x <= 0 || j.size.y <= 0)
            problems.push_back("size: a joystick needs a touch rectangle above zero");
    });
}

engine::Rect UIJoystick::bound() const {
    Vec3 p = position();
    return engine::Rect{p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
}

bool UIJoystick::Contains(const engine::Ray& ray) {
    if (!show()) return false;
    Vec3 p = position();
    return UILayer::RectContains({p.x, p.y}, size, {ray.origin.x, ray.origin.y});
}

Vec3 UIJoystick::LocalPoint(const UITouch& touch) const {
    return transform().InverseTransformPoint(touch.ray.origin);
}

bool UIJoystick::SetEvent(const UITouch& touch) {
    UIJoystickView* v = view.get();
    switch (touch.phase) {
    case TouchPhase::Began: {
        isFocused = true;
        Vec3 p = LocalPoint(touch);
        onTouchBegan.Raise(this, Vec2(p));
        if (dynamic) {
            center = p;
            if (v) v->UpdateLocation(p);
        } else {
            center = Vec3(0);
        }
        // After landing at (30, 40) the stick offset is zero for a dynamic joystick and (30, 40)
        // for a fixed one.
        if (v) v->UpdateStickLocation(p - center);
        break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
        if (!isFocused) break;
        Vec3 offset = LocalPoint(touch) - center;
        onTouchMoved.Raise(this, Vec2(offset));
        if (v) v->UpdateStickLocation(offset);
        break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: {
        if (!isFocused) break;
        // Cleared before the event is raised, so a handler that hides the joystick does not cause
        // a second end from setShow.
        isFocused = false;
        Vec3 offset = LocalPoint(touch) - center;
        onTouchEnded.Raise(this, Vec2(offset));
        if (v) v->ResetLocation();
        break;
    }
    }
    return true;
}

void UIJoystick::setShow(bool value) {
    if (!value && isFocused) {
        isFocused = false;
        onTouchEnded.Raise(this, Vec2(0));
        if (UIJoystickView* v = view.get()) v->UpdateStickLocation(Vec3(0));
    }
    UIContainer::setShow(value);
}

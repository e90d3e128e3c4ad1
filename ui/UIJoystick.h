// A drag control: turns a drag inside its rectangle into an offset from a centre, in the
// joystick's local units, and drives a view. The centre is the joystick's origin, or with
// `dynamic` the point where the finger landed (the view's base moves there).
//
// SetEvent by phase (always answers true; p = the ray origin in local space):
//   began               focused; onTouchBegan(p); dynamic: center = p and the view's base moves
//                       to p, else center = 0; the view's stick to p − center
//   moved, stationary   if focused: onTouchMoved(p − center); the view's stick to p − center
//   ended, cancelled    if focused: not focused; onTouchEnded(p − center); the view resets
// Hiding while focused ends the drag at once: onTouchEnded(0) and the stick back to zero; the
// release of that finger later reports nothing. The capture of the router keeps the finger with
// the joystick when it leaves the rectangle, so offsets beyond it are reported unclamped.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "ui/UIContainer.h"
#include "ui/UIEventListener.h"
#include "ui/UIJoystickView.h"

class UIJoystick : public UIContainer, public UIEventListener {
    SKY_COMPONENT(UIJoystick, UIContainer)

    engine::Event<UIJoystick*, engine::Vec2> onTouchBegan;
    engine::Event<UIJoystick*, engine::Vec2> onTouchMoved;
    engine::Event<UIJoystick*, engine::Vec2> onTouchEnded;
    engine::Ref<UIJoystickView> view;
    engine::Vec2 size{0, 0};
    bool dynamic = false;
    bool isFocused = false;
    engine::Vec3 center{0, 0, 0};

    engine::Rect bound() const;
    int order() const override { return depth(); }
    bool Contains(const engine::Ray& ray) override;
    bool SetEvent(const UITouch& touch) override;
    void setShow(bool value) override;

private:
    engine::Vec3 LocalPoint(const UITouch& touch) const;
};

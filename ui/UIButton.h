// A push button: a click when a touch that began on it is released on it. Registered with the
// layer or manager that is its direct parent; later phases of its touch come through capture,
// so it sees the release even after the finger has left its rectangle.
//
// SetEvent by phase (always answers true):
//   began       focused; view Press(true); onFocused
//   moved       if focused: view Press(finger inside) - the picture follows the finger
//   stationary  nothing
//   ended       if focused: view Press(false); onClicked when inside; not focused
//   cancelled   if focused: view Press(false); not focused; no click
//
// isDisabled only refuses new touches (Contains): disabling a button while a touch is down on
// it does not stop that touch's click.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "ui/UIButtonView.h"
#include "ui/UIElement.h"
#include "ui/UIEventListener.h"

class UIButton : public UIElement, public UIEventListener {
    SKY_COMPONENT(UIButton, UIElement)

    engine::Event<UIButton*> onFocused;
    engine::Event<UIButton*> onClicked;
    engine::Ref<UIButtonView> view;
    // Touch rectangle, UI units, centred on the world position.
    engine::Vec2 size{0, 0};
    bool isFocused = false;
    bool isDisabled = false;

    void setShow(bool value) override;
    bool disable() const { return isDisabled; }
    void setDisable(bool value);

    // (x, y, width, height) around the world position; low edges in, high edges out.
    engine::Rect bound() const;
    bool BoundContains(engine::Vec2 point) const;

    int order() const override { return depth(); }
    // False when disabled or hidden.
    bool Contains(const engine::Ray& ray) override;
    bool SetEvent(const UITouch& touch) override;

    void OnFocused() { onFocused.Raise(this); }
    void OnClicked() { onClicked.Raise(this); }
};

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

#include "engine/core/Event.h"
#include "ui/UIPressable.h"

class UIButton : public UIPressable {
    SKY_COMPONENT(UIButton, UIPressable)

    engine::Event<UIButton*> onFocused;
    engine::Event<UIButton*> onClicked;
    bool isFocused = false;

    bool SetEvent(const UITouch& touch) override;

    void OnFocused() { onFocused.Raise(this); }
    void OnClicked() { onClicked.Raise(this); }
};

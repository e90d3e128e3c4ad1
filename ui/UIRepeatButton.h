// A hold button: reports a press on every frame its touch stays on it (the HUD's climb, dive
// and fire buttons). Registration, size, disabling and Contains as UIButton (UIPressable).
//
// SetEvent by phase (always answers true):
//   began               view Press(true) only; no event
//   moved, stationary   inside: view Press(true), onPressed; outside: view Press(false),
//                       onReleased - once per frame the touch lasts
//   ended, cancelled    onReleased, then view Press(false)
//
// With a finger the first onPressed comes one frame after the touch began; with the mouse
// (began then stationary in the press frame) it comes in the same frame:
//
//   frame        finger            mouse
//   press        began             began, stationary -> onPressed
//   held         stationary -> P   stationary -> onPressed
//   release      ended -> R        ended -> onReleased
#pragma once

#include "engine/core/Event.h"
#include "ui/UIPressable.h"

class UIRepeatButton : public UIPressable {
    SKY_COMPONENT(UIRepeatButton, UIPressable)

    engine::Event<UIRepeatButton*> onPressed;
    engine::Event<UIRepeatButton*> onReleased;

    bool SetEvent(const UITouch& touch) override;

    void OnPressed() { onPressed.Raise(this); }
    void OnReleased() { onReleased.Raise(this); }
};

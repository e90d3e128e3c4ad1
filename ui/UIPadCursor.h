// A game controller's way through a screen of buttons: the d-pad moves a ring from button to
// button, A presses the one under the ring as a held touch (released with A: a click). The
// ring shows only while the controller is the last device used, and nothing moves or presses
// while the screen's view is hidden. Buttons that are hidden or disabled are passed over; a
// ring left on one (a page turned under it) goes to the first that takes a touch.
//
//   d-pad right from B:  the nearest button to the right of B, a sideways step costing twice a
//                        step ahead; none there: the ring stays
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"

#include <vector>

class UIPadCursor : public engine::Behaviour {
    SKY_COMPONENT(UIPadCursor, engine::Behaviour)

public:
    static constexpr int PAD_TOUCH_ID = -2; // the touch id of a press by A

    // The screen's view: while it is hidden the cursor does nothing.
    engine::Ref<UIElement> view;
    std::vector<engine::Ref<UIButton>> buttons;
    // The ring put over the focused button; its object moves there.
    engine::Ref<UIElement> ring;
    int focused = 0; // index into buttons

    UIButton* focusedButton() const;
    // Moves the focus one step in the direction (x right, y up); false when nothing lies that way.
    bool Move(engine::Vec2 direction);

    void Update() override;
    void OnDisable() override;

private:
    // Whether the button takes a touch at its centre (shown and enabled).
    static bool Takes(UIButton& button);
    void Send(engine::TouchPhase phase);
    void PlaceRing(bool shown);

    bool holding_ = false;
};

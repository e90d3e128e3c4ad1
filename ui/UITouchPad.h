// A drag surface: reports where a drag starts and ends (world UI units) and how far it moved
// each frame (screen pixels). The main menu spins the plane model by the pixel deltas, and tap
// zones listen to it to recognise taps.
//
// SetEvent by phase (always answers true):
//   began               focused; previousPosition = screen position; onTouchBegan(world x, y)
//   moved, stationary   if focused: onTouchMoved(screen position - previousPosition), then
//                       previousPosition = screen position (a still finger reports zero)
//   ended, cancelled    if focused: not focused; onTouchEnded(world x, y)
// Phases that arrive without a began (a touch captured while already moving) are ignored.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "ui/UIContainer.h"
#include "ui/UIEventListener.h"

class UITouchPad : public UIContainer, public UIEventListener {
    SKY_COMPONENT(UITouchPad, UIContainer)

    engine::Event<UITouchPad*, engine::Vec2> onTouchBegan;
    engine::Event<UITouchPad*, engine::Vec2> onTouchMoved;
    engine::Event<UITouchPad*, engine::Vec2> onTouchEnded;
    engine::Vec2 size{0, 0};
    engine::Vec2 previousPosition{0, 0};
    bool isFocused = false;

    engine::Rect bound() const;
    int order() const override { return depth(); }
    // False when hidden.
    bool Contains(const engine::Ray& ray) override;
    bool SetEvent(const UITouch& touch) override;
};

// A short-tap detector over a rectangle of a touch pad: a tap is a touch that went down inside
// the zone and came up (anywhere) less than `delta` UI units from where it went down.
#pragma once

#include "engine/core/Event.h"
#include "ui/UIElement.h"
#include "ui/UITouchPad.h"

class UITapZone : public UIElement {
    SKY_COMPONENT(UITapZone, UIElement)

    engine::Event<UITapZone*> onTap;
    engine::Ref<UITouchPad> touchPad;
    engine::Vec2 size{0, 0};
    // Largest distance between down and up that still counts, exclusive, UI units.
    float delta = 0;
    engine::Vec2 previousPoint{0, 0};
    bool isFocused = false;
    bool isDisabled = false;

    void setDisable(bool value) { isDisabled = value; }

    // The pad's began: focus when enabled, shown and inside; otherwise drop focus.
    void OnTouchBegan(UITouchPad* pad, engine::Vec2 point);
    // The pad's ended: a tap when focused and close enough; focus is dropped either way.
    void OnTouchEnded(UITouchPad* pad, engine::Vec2 point);

    void Start() override;
};

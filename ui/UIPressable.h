// What UIButton and UIRepeatButton share: a touch rectangle of `size` UI units centred on the
// world position, a view that shows pressed, disabled and hidden, and the rule that a disabled
// or hidden button refuses new touches (Contains). Each kind answers the touch phases itself.
#pragma once

#include "engine/core/Application.h"
#include "ui/UIButtonView.h"
#include "ui/UIElement.h"
#include "ui/UIEventListener.h"

class UIPressable : public UIElement, public UIEventListener {
    SKY_COMPONENT(UIPressable, UIElement)

    engine::Ref<UIButtonView> view;
    // Touch rectangle, UI units, centred on the world position.
    engine::Vec2 size{0, 0};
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
};

// A button look of three state pictures (0 Normal, 1 Pressed, 2 Disabled) and a text label
// drawn over them except when disabled.
#pragma once

#include "ui/UIDefaultButtonView.h"
#include "ui/UITextLabel.h"

#include <string>

class UITextButtonView : public UIDefaultButtonView {
    SKY_COMPONENT(UITextButtonView, UIDefaultButtonView)

    static constexpr int STATES = 3;

    // A text element (it implements UITextLabel for `text`).
    engine::Ref<UIElement> label;

    void Show(bool value) override;
    void Select(bool) override {}
    void SetState(int value) override;

    // The label's text: empty without a label; writing without one does nothing.
    std::string text() const;
    void setText(const std::string& value);
};

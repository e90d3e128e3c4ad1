// A titled value ("Speed  120"). `hidden` wins over showing: a hidden field asked to show
// stays hidden, and reappears when unhidden if the last request was to show.
#pragma once

#include "text/UIText.h"
#include "ui/UIContainer.h"

#include <string>

class UIParamField : public UIContainer {
    SKY_COMPONENT(UIParamField, UIContainer)

    engine::Ref<UIText> titleLabel;
    engine::Ref<UIText> valueLabel;
    bool isVisible = true; // the last requested visibility
    bool isHidden = false;

    void setShow(bool value) override;
    bool hidden() const { return isHidden; }
    void setHidden(bool value);
    void setTitle(const std::string& text);
    void setValue(const std::string& text);

    void SetValue(int v);
    // Rounded to the nearest integer, halves to even (2.4 shows 2, 2.6 shows 3, 2.5 shows 2).
    void SetValue(float v);
    void SetValue(const std::string& text) { setValue(text); }
    void SetValue(const std::string& text, engine::Color color);
};

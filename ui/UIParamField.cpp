#include "ui/UIParamField.h"

#include "engine/core/Math.h"

SKY_REFLECT(UIParamField) {
    r.Field("titleLabel", &UIParamField::titleLabel);
    r.Field("valueLabel", &UIParamField::valueLabel);
    r.Field("isHidden", &UIParamField::isHidden);
}

void UIParamField::setShow(bool value) {
    isVisible = value;
    UIContainer::setShow(value && !isHidden);
}

void UIParamField::setHidden(bool value) {
    isHidden = value;
    setShow(isVisible);
}

void UIParamField::setTitle(const std::string& text) {
    if (UIText* t = titleLabel.get()) t->setText(text);
}

void UIParamField::setValue(const std::string& text) {
    if (UIText* t = valueLabel.get()) t->setText(text);
}

void UIParamField::SetValue(int v) {
    setValue(std::to_string(v));
}

void UIParamField::SetValue(float v) {
    SetValue(engine::math::RoundToEven(v));
}

void UIParamField::SetValue(const std::string& text, engine::Color color) {
    setValue(text);
    if (UIText* t = valueLabel.get()) t->setColor(color);
}

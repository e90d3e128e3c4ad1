/*
 * Turns values into label text and combines two independent flags into one shown state: both flag
 * setters end in setShow, so they may be called in either order.
 */
#include "ui/UIParamField.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Math.h"

SKY_REFLECT(UIParamField) {
    SKY_FIELD(titleLabel);
    SKY_FIELD(valueLabel);
    SKY_FIELD(isHidden);
}

void UIParamField::setShow(bool value) {
    isVisible = value;
    UIContainer::setShow(value && !isHidden);
}

void UIParamField::setHidden(bool value) {
    // Replays the stored request, so unhiding a field whose last request was setShow(false) leaves
    // it invisible.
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

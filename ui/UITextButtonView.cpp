/*
 * Adds a label to the state pictures and keeps its visibility in step with them.
 */
#include "ui/UITextButtonView.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UITextButtonView) {
    SKY_FIELD(label).Required("a text button view needs its label");
}

void UITextButtonView::Show(bool value) {
    UIDefaultButtonView::Show(value);
    // Handles hiding only; in this class the label is shown by SetState.
    if (!value)
        if (UIElement* l = label.get()) l->setShow(false);
}

void UITextButtonView::SetState(int value) {
    UIDefaultButtonView::SetState(value);
    // A state change while hidden must not reveal the label.
    if (visible)
        if (UIElement* l = label.get()) l->setShow(value != Disabled);
}

std::string UITextButtonView::text() const {
    // A label that does not implement UITextLabel reads as empty text.
    auto* l = dynamic_cast<UITextLabel*>(label.get());
    return l ? l->text() : std::string();
}

void UITextButtonView::setText(const std::string& value) {
    if (auto* l = dynamic_cast<UITextLabel*>(label.get())) l->setText(value);
}

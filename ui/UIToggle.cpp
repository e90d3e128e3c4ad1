/*
 * Keeps the selection apart from visibility and reveals at most one picture.
 */
#include "ui/UIToggle.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIToggle) {
    SKY_FIELD(normalState);
    SKY_FIELD(selectedState);
    SKY_FIELD(selected);
}

void UIToggle::SetSelect(bool value) {
    selected = value;
    // While hidden the value is only stored; setShow applies it later.
    if (!show()) return;
    if (UIElement* n = normalState.get()) n->setShow(!value);
    if (UIElement* s = selectedState.get()) s->setShow(value);
}

void UIToggle::setShow(bool value) {
    // Goes first because SetSelect returns early unless show() is true.
    UIElement::setShow(value);
    if (value) {
        SetSelect(selected);
        return;
    }
    if (UIElement* n = normalState.get()) n->setShow(false);
    if (UIElement* s = selectedState.get()) s->setShow(false);
}

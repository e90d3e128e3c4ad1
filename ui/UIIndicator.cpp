/*
 * Keeps the state pictures in step with the indicator's own visibility, which SetState reads
 * before choosing a picture.
 */
#include "ui/UIIndicator.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIIndicator) {
    SKY_FIELD(states);
    SKY_FIELD(state);
}

void UIIndicator::SetState(int s) {
    const bool shown = show();
    for (size_t i = 0; i < states.size(); ++i)
        if (UIElement* e = states[i].get()) e->setShow(shown && static_cast<int>(i) == s);
    state = s;
}

void UIIndicator::SetVisible(bool value) {
    if (value)
        SetState(state);
    else
        Hide();
}

void UIIndicator::Hide() {
    for (auto& ref : states)
        if (UIElement* e = ref.get()) e->setShow(false);
}

void UIIndicator::setShow(bool value) {
    // Must come first: SetState asks show(), which tests the layer that this call sets.
    UIElement::setShow(value);
    SetVisible(value);
}

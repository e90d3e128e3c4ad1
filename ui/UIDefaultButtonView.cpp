/*
 * Keeps at most one state picture shown, setting each element's visibility from the stored state
 * and the visible flag.
 */
#include "ui/UIDefaultButtonView.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIDefaultButtonView) {
    SKY_FIELD(states);
}

void UIDefaultButtonView::SetState(int value) {
    state = value;
    for (size_t j = 0; j < states.size(); ++j)
        if (UIElement* e = states[j].get()) e->setShow(visible && static_cast<int>(j) == value);
}

void UIDefaultButtonView::HideStates() {
    for (auto& s : states)
        if (UIElement* e = s.get()) e->setShow(false);
}

void UIDefaultButtonView::Show(bool value) {
    // Set before SetState, which reads it; that call is virtual, so a derived view's override runs
    // too.
    visible = value;
    if (value)
        SetState(state);
    else
        HideStates();
}

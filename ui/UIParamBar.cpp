/*
 * Shows an integer as a row of toggles, selecting those whose index is below it: 3 selects the
 * first three.
 */
#include "ui/UIParamBar.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIParamBar) {
    SKY_FIELD(elements);
    SKY_FIELD(value);
}

void UIParamBar::SetValue(int v) {
    value = v;
    for (size_t i = 0; i < elements.size(); ++i)
        if (UIToggle* t = elements[i].get()) t->SetSelect(static_cast<int>(i) < v);
}

void UIParamBar::setShow(bool show) {
    UIContainer::setShow(show);
    SetValue(value);
}

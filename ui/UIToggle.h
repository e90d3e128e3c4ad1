// Shows one of two child pictures: normalState when not selected, selectedState when selected.
// Writing `selected` directly only stores it; the picture changes with SetSelect or show.
#pragma once

#include "ui/UIElement.h"

class UIToggle : public UIElement {
    SKY_COMPONENT(UIToggle, UIElement)

    engine::Ref<UIElement> normalState;
    engine::Ref<UIElement> selectedState;
    bool selected = false;

    // Stores the value; while shown, shows the matching picture and hides the other.
    void SetSelect(bool value);
    // Showing re-applies `selected`; hiding hides both pictures.
    void setShow(bool value) override;
};

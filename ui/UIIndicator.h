// Shows one of several state pictures: the element at position `state` while the indicator is
// shown, none while it is hidden. The state survives hiding, so showing restores the picture.
#pragma once

#include "ui/UIElement.h"

#include <vector>

class UIIndicator : public UIElement {
    SKY_COMPONENT(UIIndicator, UIElement)

    std::vector<engine::Ref<UIElement>> states;
    int state = 0;

    // Shows the element at s (only while shown) and hides the others; missing ones are skipped.
    // Any s is stored, also one outside the list (then none is shown).
    void SetState(int s);
    void SetVisible(bool value);
    void Hide();
    void setShow(bool value) override;
};

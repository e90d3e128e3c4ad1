// A button look of four state pictures: 0 Normal, 1 Pressed, 2 Disabled, 3 Selected. Exactly
// the current state's picture is shown while the view is visible; a view that never received
// Show(true) keeps every picture hidden. Hiding keeps the state, so showing restores it.
#pragma once

#include "ui/UIButtonView.h"
#include "ui/UIElement.h"

#include <vector>

class UIDefaultButtonView : public UIButtonView {
    SKY_COMPONENT(UIDefaultButtonView, UIButtonView)

    static constexpr int STATES = 4;
    enum State { Normal = 0, Pressed = 1, Disabled = 2, Selected = 3 };

    // Missing entries are skipped.
    std::vector<engine::Ref<UIElement>> states;
    int state = Normal;
    bool visible = false;

    void Press(bool value) override { SetState(value ? Pressed : Normal); }
    void Disable(bool value) override { SetState(value ? Disabled : Normal); }
    void Show(bool value) override;
    void Select(bool value) override { SetState(value ? Selected : Normal); }

    virtual void SetState(int value);

protected:
    void HideStates();
};

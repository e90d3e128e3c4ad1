// The look of one mission button of the campaign screen: a film frame (normal or pressed), the
// mission's number, its medal slots and a padlock while the mission is closed. A closed button
// shows the padlock in place of the number and the medals; a hidden one shows nothing.
#pragma once

#include "engine/core/Ref.h"
#include "text/UIText.h"
#include "ui/UIButtonView.h"
#include "ui/UIElement.h"
#include "ui/UIToggle.h"

#include <string>
#include <vector>

class UIMissionButtonView : public UIButtonView {
    SKY_COMPONENT(UIMissionButtonView, UIButtonView)

public:
    engine::Ref<UIElement> normal;
    engine::Ref<UIElement> pressed;
    engine::Ref<UIText> text;
    engine::Ref<UIElement> locker;
    std::vector<engine::Ref<UIToggle>> medals; // one per medal slot
    bool isPressed = false;
    bool isDisable = false;
    bool isShown = false; // the last Show

    // Slot i shows a medal exactly when i < count.
    void setMedalCount(int count);
    void setTitle(const std::string& title);

    void Press(bool value) override { SetPress(value); }
    void Disable(bool value) override;
    void Show(bool value) override;
    void SetPress(bool press);
};

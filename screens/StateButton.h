// A button that shows a named state of the scene's states controller when clicked (the
// achievements screen's "AchievementPages", say): for a screen that a plain button opens.
#pragma once

#include "ui/UIButton.h"
#include "ui/UIController.h"

#include <string>

class StateButton : public engine::Behaviour {
    SKY_COMPONENT(StateButton, engine::Behaviour)

public:
    engine::Ref<UIButton> button;
    // The screen the button belongs to: its states controller is the one asked.
    engine::Ref<UIController> screen;
    std::string state;

    void Start() override;
    void OnDestroy() override;

private:
    void OnClicked(UIButton* clicked);
};

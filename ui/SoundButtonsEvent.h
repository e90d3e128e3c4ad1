// The click of the interface: every button listed plays the sound manager's button click,
// forced, the moment a touch (or a bound key) comes down on it. It lives with the UI toolkit
// rather than with the sound manager because it listens to buttons, and the sound layer sits
// below the UI.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/UIButton.h"

#include <vector>

class SoundButtonsEvent : public engine::Behaviour {
    SKY_COMPONENT(SoundButtonsEvent, engine::Behaviour)

public:
    std::vector<engine::Ref<UIButton>> buttons;

    void Start() override;

private:
    void OnFocused(UIButton* button);
};

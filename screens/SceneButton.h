// A button that opens a scene by name when clicked: the menu's way into the test scenes (and,
// until the campaign screens exist, into the Dogfight). Shows the loading screen first, as
// every scene change does.
#pragma once

#include "ui/UIButton.h"

#include <string>

class SceneButton : public engine::Behaviour {
    SKY_COMPONENT(SceneButton, engine::Behaviour)

public:
    engine::Ref<UIButton> button;
    std::string scene;

    void Start() override;
    void OnDestroy() override;

private:
    void OnClicked(UIButton* clicked);
};

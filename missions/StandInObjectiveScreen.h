// STAND-IN until the screens' objective screen exists: a plain card with the mission's title
// and description and a start button (Return, or the controller's A or Start), so a mission can
// be started in a window and headless runs can play. It shows no picture. Hidden on the press,
// where the real screen leaves that to the states controller.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "missions/ScenarioObjectiveScreen.h"
#include "text/UIText.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"

class StandInObjectiveScreen : public engine::Behaviour, public ScenarioObjectiveScreen {
    SKY_COMPONENT(StandInObjectiveScreen, engine::Behaviour)

public:
    engine::Ref<UIElement> card; // shown while the mission waits for its start
    engine::Ref<UIText> titleLabel;
    engine::Ref<UIText> descriptionLabel;
    engine::Ref<UIButton> startButton;

    void setTitle(const std::string& title) override;
    void setDescription(const std::string& description) override;
    void setImage(const std::shared_ptr<engine::Texture>&) override {}
    void Show() override;
    bool waitingForStart() const override;
    void PressStart() override;

    void Awake() override;
    void Start() override;

private:
    void OnStartClicked(UIButton* button);
};

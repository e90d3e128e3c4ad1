// The card that opens every mission: its title, picture and description, and the start button
// (Return, a controller's A or Start). The press raises onStarted; what is shown next is the
// states controller's business (the HUD's state comes with the player's plane), so the card
// stays up until then and a second press in between starts nothing twice (the scenario ignores
// it). The back key leaves the mission for the campaign screen.
#pragma once

#include "engine/core/Ref.h"
#include "missions/ScenarioObjectiveScreen.h"
#include "screens/FullScreenController.h"
#include "screens/ObjectiveInfo.h"
#include "text/UIText.h"
#include "ui/UIButton.h"

class ObjectiveScreen : public FullScreenController, public ScenarioObjectiveScreen {
    SKY_COMPONENT(ObjectiveScreen, FullScreenController)

public:
    static constexpr const char* STATE = "ObjectiveScreen";

    engine::Ref<ObjectiveInfo> objectiveInfo;
    engine::Ref<UIText> titleLabel;
    engine::Ref<UIButton> startButton;

    static ObjectiveScreen* Find();

    void setTitle(const std::string& title) override;
    void setDescription(const std::string& description) override;
    void setImage(const std::shared_ptr<engine::Texture>& image) override;
    void Show() override;
    bool waitingForStart() const override { return show(); }

    void OnBackKey() override;
    void Start() override;

private:
    void OnStartClicked(UIButton* button);
};

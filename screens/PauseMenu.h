// The pause menu of a mission: the mission's title and description on a card over the frozen
// flight, and three buttons: missions (back to the campaign screen), restart (the same mission
// again) and resume, the default (Return, a controller's A or Start). The back key resumes too.
// It freezes the game from the moment its view is about to appear until it has disappeared or
// the menu is disabled (the mission scene unloading), so a scene change from its buttons starts
// frozen and the next scene runs at time scale 1. Its ghost switch reads "Ghost: on" or "Ghost:
// off" and flips the stored switch (MissionGhost), which shows or hides the ghost at once.
#pragma once

#include "engine/core/Ref.h"
#include "missions/ScenarioPauseMenu.h"
#include "screens/FullScreenController.h"
#include "text/UIText.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"

class PauseMenu : public FullScreenController, public ScenarioPauseMenu {
    SKY_COMPONENT(PauseMenu, FullScreenController)

public:
    static constexpr const char* STATE = "PauseMenu";

    engine::Ref<UIButton> missionsButton;
    engine::Ref<UIButton> resumeButton;
    engine::Ref<UIButton> restartButton;
    engine::Ref<UIText> title;
    engine::Ref<UIElement> objectivesLabel; // the card's heading; never written
    engine::Ref<UIElement> objectivesPanel;
    // Takes the mission's description at Setup (the card names what the mission asks).
    engine::Ref<UIText> descriptionLabel;
    engine::Ref<UIButton> ghostButton; // optional
    engine::Ref<UIText> ghostLabel;    // the switch's words

    static constexpr const char* GHOST_ON = "Ghost: on";
    static constexpr const char* GHOST_OFF = "Ghost: off";

    static PauseMenu* Find();

    void Setup(MissionScenario& scenario) override;
    void Show() override;
    bool shown() const override { return show(); }
    // Closes the menu: the states controller goes back one state.
    void Back();

    void ViewWillAppear() override;
    void ViewDidDisappear() override;
    void OnBackKey() override { Back(); }

    void Start() override;
    void OnDisable() override;

private:
    void OnMissions(UIButton*);
    void OnRestart(UIButton*);
    void OnResume(UIButton*);
    void OnGhost(UIButton*);
    void ShowGhostSwitch();
};

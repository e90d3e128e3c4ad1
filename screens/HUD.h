// The in-mission overlay of the player's plane: the menu button, the health and gun-overheat
// bars, the climb, dive and fire buttons, the bomb button with the bombs left, the score line
// and the two alarms. One controller of the mission scene's states: Show names the state "HUD",
// Hide hides the view (between a lost plane and the next one).
//
// Its flight buttons' events go on to the ControlButtons on its object (what the control schemes
// listen to), and the schemes' enabling comes back onto the buttons. The back key (Escape, a
// controller's Back) opens the pause menu as the menu button does, but only when both its press
// and its release fall while the HUD is shown (FullScreenController has the frame table).
#pragma once

#include "engine/core/Ref.h"
#include "missions/ScenarioHud.h"
#include "player/ControlButtons.h"
#include "player/PlayerHud.h"
#include "screens/FullScreenController.h"
#include "screens/InfoBar.h"
#include "ui/UIAnimationClip.h"
#include "ui/UIButton.h"
#include "ui/UICountIndicator.h"
#include "ui/UIProgressBar.h"
#include "ui/UIRepeatButton.h"

class HUD : public FullScreenController, public PlayerHud, public ScenarioHud {
    SKY_COMPONENT(HUD, FullScreenController)

public:
    static constexpr const char* STATE = "HUD";

    engine::Ref<UIButton> menuButton;
    engine::Ref<UIProgressBar> healthBar;   // progress: the share of health left
    engine::Ref<UIProgressBar> overheatBar; // progress: the gun's heat, 1 = overheated
    engine::Ref<UIRepeatButton> upButton;
    engine::Ref<UIRepeatButton> downButton;
    engine::Ref<UIRepeatButton> fireButton;
    engine::Ref<UIButton> bombButton;
    engine::Ref<UICountIndicator> bombsIndicator;
    engine::Ref<InfoBar> infoBar;
    engine::Ref<UIAnimationClip> lowHealthAnimation;
    engine::Ref<UIAnimationClip> overheatAnimation;
    // Where the flight buttons' presses go; none: they steer nothing.
    engine::Ref<ControlButtons> controls;

    // The scene's first HUD, or none.
    static HUD* Find() { return UIController::Find<HUD>(); }

    // PlayerHud: the states controller shows the state "HUD"; the view is hidden; the score
    // line shows the new total.
    void Show() override;
    void Hide() override;
    void SetScore(int score) override;

    // ScenarioHud.
    UIButton* GetMenuButton() const override { return menuButton.get(); }
    UIRepeatButton* GetUpButton() const override { return upButton.get(); }
    UIRepeatButton* GetDownButton() const override { return downButton.get(); }
    UIRepeatButton* GetFireButton() const override { return fireButton.get(); }
    UIButton* GetBombButton() const override { return bombButton.get(); }
    engine::GameObject* GetBombsIndicator() const override;
    engine::GameObject* GetInfoBar() const override;

    // The back key as the menu button.
    void OnBackKey() override { onMenuButtonClicked.Raise(*this); }

    void Start() override;
    void Update() override;

private:
    void OnMenuClicked(UIButton* button);
    void OnUpPressed(UIRepeatButton*);
    void OnUpReleased(UIRepeatButton*);
    void OnDownPressed(UIRepeatButton*);
    void OnDownReleased(UIRepeatButton*);
    void OnFirePressed(UIRepeatButton*);
    void OnFireReleased(UIRepeatButton*);
    void OnBombClicked(UIButton*);
    void MirrorSchemes();
};

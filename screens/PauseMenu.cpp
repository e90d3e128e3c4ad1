/*
 * Pauses the game while the menu is up and routes its buttons. Show and Back only switch the
 * screen state; the freeze hangs on the view callbacks, so it follows the menu's appearance and
 * not the call that opened it. The ghost label is written from the stored switch at Start, at each
 * appearance and after each click.
 */
#include "screens/PauseMenu.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "missions/MissionGhost.h"
#include "missions/MissionScenario.h"
#include "screens/ScreenStates.h"

SKY_REFLECT(PauseMenu) {
    SKY_FIELD(missionsButton);
    SKY_FIELD(resumeButton).Required("the way back to the flight");
    SKY_FIELD(restartButton);
    SKY_FIELD(title);
    SKY_FIELD(objectivesLabel);
    SKY_FIELD(objectivesPanel);
    SKY_FIELD(descriptionLabel);
    SKY_FIELD(ghostButton);
    SKY_FIELD(ghostLabel);
}

PauseMenu* PauseMenu::Find() {
    engine::GameObject* o = engine::Runtime::Current().FindWithTag(TAG);
    return o ? o->GetComponent<PauseMenu>() : nullptr;
}

// Copies the texts into the labels once; a later change to the scenario needs another Setup to be
// seen.
void PauseMenu::Setup(MissionScenario& scenario) {
    if (UIText* t = title.get()) t->setText(scenario.title);
    if (UIText* d = descriptionLabel.get()) d->setText(scenario.description);
}

void PauseMenu::Show() {
    ScreenStates::Show(*this, STATE);
}

void PauseMenu::Back() {
    ScreenStates::Back(*this);
}

void PauseMenu::ViewWillAppear() {
    Game::setPause(true);
    ShowGhostSwitch();
}

void PauseMenu::ShowGhostSwitch() {
    if (UIText* t = ghostLabel.get()) t->setText(MissionGhost::enabled() ? GHOST_ON : GHOST_OFF);
}

// Stores first and then redraws from the store, so label and switch agree: with the ghost on,
// false is stored and the label is rewritten from that.
void PauseMenu::OnGhost(UIButton*) {
    MissionGhost::setEnabled(!MissionGhost::enabled());
    ShowGhostSwitch();
}

void PauseMenu::ViewDidDisappear() {
    Game::setPause(false);
}

// Covers a menu that is disabled while still shown; relying on ViewDidDisappear alone could let
// the pause outlast the scene.
void PauseMenu::OnDisable() {
    Game::setPause(false);
}

void PauseMenu::Start() {
    if (UIButton* b = restartButton.get()) b->onClicked.Subscribe(this, &PauseMenu::OnRestart);
    if (UIButton* b = missionsButton.get()) b->onClicked.Subscribe(this, &PauseMenu::OnMissions);
    if (UIButton* b = resumeButton.get()) b->onClicked.Subscribe(this, &PauseMenu::OnResume);
    if (UIButton* b = ghostButton.get()) b->onClicked.Subscribe(this, &PauseMenu::OnGhost);
    ShowGhostSwitch();
}

void PauseMenu::OnMissions(UIButton*) {
    Game::LoadCampaignScreen();
}

void PauseMenu::OnRestart(UIButton*) {
    Game::RestartLevel();
}

void PauseMenu::OnResume(UIButton*) {
    Back();
}

/*
 * Start and Update replace the base class's without calling them, so only the credits and the two
 * ways out run here.
 */
#include "missions/FinalScenario.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "engine/input/Input.h"
#include "missions/ScenarioCredits.h"
#include "ui/UIButton.h"

SKY_REFLECT(FinalScenario) {}

void FinalScenario::Start() {
    ScenarioCredits* credits = ScenarioCredits::Find();
    // Without credits nothing is subscribed or shown, and the back key polled in Update is the way
    // out.
    if (!credits) return;
    if (UIButton* exit = credits->GetExitButton())
        exit->onClicked.Subscribe(this, &FinalScenario::OnExitClicked);
    credits->Show();
}

void FinalScenario::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
        engine::Input::GetPadButtonDown(engine::PadButton::Back))
        Game::LoadCampaignScreen();
}

void FinalScenario::OnExitClicked(UIButton*) {
    Game::LoadCampaignScreen();
}

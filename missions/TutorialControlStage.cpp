/*
 * Strips the HUD down to steering, then waits on one handler shared by the climb and dive buttons.
 */
#include "missions/TutorialControlStage.h"

#include "engine/core/FieldCodecs.h"
#include "ui/UIRepeatButton.h"

SKY_REFLECT(TutorialControlStage) {}

void TutorialControlStage::Init() {
    for (Part part : {Part::FireButton, Part::BombButton, Part::BombsIndicator, Part::InfoBar,
                      Part::MenuButton})
        ShowPart(part, false);
    FindScreen();
    ShowSlide(0);
    if (const ScenarioHud* hud = ScenarioHud::Find())
        for (UIRepeatButton* b : {hud->GetUpButton(), hud->GetDownButton()})
            if (b) b->onPressed.Subscribe(this, &TutorialControlStage::OnSteerPressed);
}

void TutorialControlStage::Unhear() {
    if (const ScenarioHud* hud = ScenarioHud::Find())
        for (UIRepeatButton* b : {hud->GetUpButton(), hud->GetDownButton()})
            if (b) b->onPressed.Unsubscribe(this, &TutorialControlStage::OnSteerPressed);
}

void TutorialControlStage::OnSteerPressed(UIRepeatButton*) {
    // Both buttons are dropped before Complete, because the mission starts the next stage inside
    // that call. A press of the other button would otherwise raise the completion again.
    Unhear();
    Complete();
}

/*
 * Gives the lessons their access to the HUD, the overlay and the player's plane. The HUD and the
 * plane are looked up on each call, while the overlay is found once by FindScreen. A stage must
 * therefore call FindScreen before its first slide or hint, or those calls silently do nothing.
 */
#include "missions/TutorialStage.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "player/Player.h"
#include "ui/UIButton.h"
#include "ui/UIRepeatButton.h"

SKY_REFLECT(TutorialStage) {}

void TutorialStage::ShowPart(Part part, bool shown) {
    const ScenarioHud* hud = ScenarioHud::Find();
    if (!hud) return;
    engine::Component* button = nullptr;
    engine::GameObject* object = nullptr;
    switch (part) {
    case Part::MenuButton:
        button = hud->GetMenuButton();
        break;
    case Part::UpButton:
        button = hud->GetUpButton();
        break;
    case Part::DownButton:
        button = hud->GetDownButton();
        break;
    case Part::FireButton:
        button = hud->GetFireButton();
        break;
    case Part::BombButton:
        button = hud->GetBombButton();
        break;
    case Part::BombsIndicator:
        object = hud->GetBombsIndicator();
        break;
    case Part::InfoBar:
        object = hud->GetInfoBar();
        break;
    }
    // Buttons come as components and the indicators as objects, so a button is reduced to its
    // object here. A part the HUD lacks leaves both pointers null and nothing changes.
    if (button) object = &button->gameObject();
    if (object) object->SetActive(shown);
}

void TutorialStage::FindScreen() {
    // Kept as a Component for the reference to hold; screen() casts it back on each use.
    tutorialScreen_ = dynamic_cast<engine::Component*>(ScenarioTutorialScreen::Find());
}

ScenarioTutorialScreen* TutorialStage::screen() const {
    return dynamic_cast<ScenarioTutorialScreen*>(tutorialScreen_.get());
}

void TutorialStage::ShowSlide(int slide) {
    if (ScenarioTutorialScreen* s = screen()) s->Show(slide);
}

void TutorialStage::HideScreen() {
    if (ScenarioTutorialScreen* s = screen()) s->Hide();
}

void TutorialStage::PlayHint(ScenarioTutorialScreen::Hint hint) {
    if (ScenarioTutorialScreen* s = screen()) s->PlayHint(hint);
}

void TutorialStage::StopHint(ScenarioTutorialScreen::Hint hint) {
    if (ScenarioTutorialScreen* s = screen()) s->StopHint(hint);
}

Target* TutorialStage::PlayerPlane() {
    const Player* p = Player::Find();
    return p ? p->plane.get() : nullptr;
}

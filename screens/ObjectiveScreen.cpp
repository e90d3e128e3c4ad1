/*
 * Fills and shows the card before a mission. The title goes to its own label, while description
 * and picture pass through the linked ObjectiveInfo; a value whose link is empty is dropped. Start
 * connects the button, and its click ends in the inherited PressStart.
 */
#include "screens/ObjectiveScreen.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "screens/ScreenStates.h"

SKY_REFLECT(ObjectiveScreen) {
    SKY_FIELD(objectiveInfo);
    SKY_FIELD(titleLabel);
    SKY_FIELD(startButton).Required("the mission starts from it");
}

// Null when no object carries the tag or the tagged one lacks this component.
ObjectiveScreen* ObjectiveScreen::Find() {
    engine::GameObject* o = engine::Runtime::Current().FindWithTag(TAG);
    return o ? o->GetComponent<ObjectiveScreen>() : nullptr;
}

void ObjectiveScreen::setTitle(const std::string& title) {
    if (UIText* l = titleLabel.get()) l->setText(title);
}

void ObjectiveScreen::setDescription(const std::string& description) {
    if (ObjectiveInfo* info = objectiveInfo.get()) info->setDescription(description);
}

void ObjectiveScreen::setImage(const std::shared_ptr<engine::Texture>& image) {
    if (ObjectiveInfo* info = objectiveInfo.get()) info->setImage(image);
}

void ObjectiveScreen::Show() {
    ScreenStates::Show(*this, STATE);
}

void ObjectiveScreen::Start() {
    if (UIButton* b = startButton.get())
        b->onClicked.Subscribe(this, &ObjectiveScreen::OnStartClicked);
}

void ObjectiveScreen::OnStartClicked(UIButton*) {
    PressStart();
}

// Does not go through PressStart, so backing out is not reported as a start.
void ObjectiveScreen::OnBackKey() {
    Game::LoadCampaignScreen();
}

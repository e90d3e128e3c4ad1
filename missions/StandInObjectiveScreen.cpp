/*
 * Shows the mission's texts on a card and reports the player's start. A click on the button and a
 * direct PressStart take the same path: the card is hidden, then the base class raises onStarted.
 * The card's show flag is the only state, so waitingForStart reads it.
 */
#include "missions/StandInObjectiveScreen.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(StandInObjectiveScreen) {
    SKY_FIELD(card).Required("the card that is shown and hidden");
    SKY_FIELD(titleLabel);
    SKY_FIELD(descriptionLabel);
    SKY_FIELD(startButton).Required("the button that starts the mission");
}

void StandInObjectiveScreen::setTitle(const std::string& title) {
    if (UIText* t = titleLabel.get()) t->setText(title);
}

void StandInObjectiveScreen::setDescription(const std::string& description) {
    if (UIText* t = descriptionLabel.get()) t->setText(description);
}

void StandInObjectiveScreen::Awake() {
    // Hidden until a scenario shows it, so a scene without one shows no card.
    if (UIElement* c = card.get()) c->setShow(false);
}

void StandInObjectiveScreen::Start() {
    if (UIButton* b = startButton.get())
        b->onClicked.Subscribe(this, &StandInObjectiveScreen::OnStartClicked);
}

void StandInObjectiveScreen::Show() {
    if (UIElement* c = card.get()) c->setShow(true);
}

bool StandInObjectiveScreen::waitingForStart() const {
    const UIElement* c = card.get();
    return c && c->show();
}

void StandInObjectiveScreen::PressStart() {
    // The card goes first, so subscribers to onStarted already find waitingForStart false.
    if (UIElement* c = card.get()) c->setShow(false);
    ScenarioObjectiveScreen::PressStart();
}

void StandInObjectiveScreen::OnStartClicked(UIButton*) {
    PressStart();
}

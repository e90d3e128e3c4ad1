/*
 * Passes a click on its button to the states controller that belongs to the given screen,
 * listening from Start to OnDestroy.
 */
#include "screens/StateButton.h"

#include "engine/core/FieldCodecs.h"
#include "screens/ScreenStates.h"

SKY_REFLECT(StateButton) {
    SKY_FIELD(button).Required("the button that opens the state");
    SKY_FIELD(screen).Required("the screen whose states controller shows the state");
    SKY_FIELD(state).Required("names no state");
}

void StateButton::Start() {
    if (UIButton* b = button.get()) b->onClicked.Subscribe(this, &StateButton::OnClicked);
}

void StateButton::OnDestroy() {
    if (UIButton* b = button.get()) b->onClicked.Unsubscribe(this, &StateButton::OnClicked);
}

void StateButton::OnClicked(UIButton*) {
    // The result is not used: with no states controller to be found, the click simply shows
    // nothing.
    if (const UIController* s = screen.get()) ScreenStates::Show(*s, state);
}

/*
 * Turns a press of yes or no into true or false for the handler last given to Show. The buttons
 * are subscribed from Start to OnDestroy, while showing and going back are left to the states
 * controller.
 */
#include "screens/RateGameDialog.h"

#include "engine/core/FieldCodecs.h"
#include "screens/ScreenStates.h"

#include <cstdio>

SKY_REFLECT(RateGameDialog) {
    SKY_FIELD(yesButton).Required("the dialog asks yes or no");
    SKY_FIELD(noButton).Required("the dialog asks yes or no");
}

void RateGameDialog::Start() {
    if (UIButton* b = yesButton.get()) b->onClicked.Subscribe(this, &RateGameDialog::OnYes);
    if (UIButton* b = noButton.get()) b->onClicked.Subscribe(this, &RateGameDialog::OnNo);
}

void RateGameDialog::OnDestroy() {
    if (UIButton* b = yesButton.get()) b->onClicked.Unsubscribe(this, &RateGameDialog::OnYes);
    if (UIButton* b = noButton.get()) b->onClicked.Unsubscribe(this, &RateGameDialog::OnNo);
}

void RateGameDialog::Show(std::function<void(bool)> handler) {
    // Kept before the state is shown, so an answer finds it. Each call replaces the handler of the
    // one before.
    callback = std::move(handler);
    // The state is looked up by the object's name, so the two must be renamed together.
    if (!ScreenStates::Show(*this, gameObject().name()))
        std::fprintf(stderr,
                     "RateGameDialog \"%s\": no states controller in the scene to show it\n",
                     gameObject().name().c_str());
}

void RateGameDialog::Close() {
    ScreenStates::Back(*this);
}

void RateGameDialog::Answer(bool yes) {
    // A press before the first Show has no handler to call and does nothing.
    if (callback) callback(yes);
}

/*
 * Registers the exit button and shows the credits by naming their state.
 */
#include "screens/Credits.h"

#include "engine/core/FieldCodecs.h"
#include "screens/ScreenStates.h"

SKY_REFLECT(Credits) {
    SKY_FIELD(exitButton).Required("the way back to the campaign screen");
}

void Credits::Show() {
    ScreenStates::Show(*this, STATE);
}

/*
 * Steps the stored control scheme on with each click and mirrors it in the indicator. The store is
 * read through controlType, with no copy kept here. OnDestroy takes back the subscription made in
 * Start, so the button does not call a destroyed selector.
 */
#include "screens/PlayerControlSelector.h"

#include "engine/core/FieldCodecs.h"
#include "player/PlayerControlController.h"

SKY_REFLECT(PlayerControlSelector) {
    SKY_FIELD(switchButton).Required("the switch is the whole control");
    SKY_FIELD(indicator);
}

int PlayerControlSelector::controlType() {
    const int stored = PlayerControlController::playerControlType();
    return stored >= 0 && stored < PlayerControlController::controlCount ? stored : 0;
}

void PlayerControlSelector::Start() {
    if (UIButton* b = switchButton.get())
        b->onClicked.Subscribe(this, &PlayerControlSelector::OnSwitchClicked);
    if (UIIndicator* i = indicator.get()) i->SetState(controlType());
}

void PlayerControlSelector::OnDestroy() {
    if (UIButton* b = switchButton.get())
        b->onClicked.Unsubscribe(this, &PlayerControlSelector::OnSwitchClicked);
}

void PlayerControlSelector::OnSwitchClicked(UIButton*) {
    // With two schemes 0 goes to 1 and 1 to 0; a stored 7 reads as 0, so the click stores 1.
    const int next = (controlType() + 1) % PlayerControlController::controlCount;
    PlayerControlController::setPlayerControlType(next);
    if (UIIndicator* i = indicator.get()) i->SetState(next);
}

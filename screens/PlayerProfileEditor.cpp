/*
 * Fills the medal counter once and, at each press of the sound switch, brings the stored setting,
 * the button's look and the game's sound to the same value. Start comes first: it finds the
 * button's view and subscribes to the clicks.
 */
#include "screens/PlayerProfileEditor.h"

#include "core/Game.h"
#include "engine/core/FieldCodecs.h"
#include "player/Player.h"

SKY_REFLECT(PlayerProfileEditor) {
    SKY_FIELD(soundButton);
    SKY_FIELD(medalsInfo);
}

std::pair<int, int> PlayerProfileEditor::MedalCount() {
    return {Player::medalCount(), Player::maxMedalCount()};
}

void PlayerProfileEditor::Start() {
    if (MedalsInfo* m = medalsInfo.get()) {
        auto [earned, reachable] = MedalCount();
        m->SetCount(earned, reachable);
    }
    UIButton* button = soundButton.get();
    if (!button) return;
    // A view of another kind leaves this empty; a click then still switches the sound, without a
    // change of look here.
    soundButtonView = dynamic_cast<UISoundButtonView*>(button->view.get());
    if (UISoundButtonView* v = soundButtonView.get()) v->SetState(sound());
    button->onClicked.Subscribe(this, &PlayerProfileEditor::OnSoundButtonClicked);
}

void PlayerProfileEditor::OnSoundButtonClicked(UIButton*) {
    // The new value is the opposite of the stored one, so the setting decides and not the look of
    // the button.
    const bool on = !sound();
    setSound(on);
    if (UISoundButtonView* v = soundButtonView.get()) v->SetState(on);
    Game::setSound(on);
}

void PlayerProfileEditor::OnDestroy() {
    if (UIButton* button = soundButton.get())
        button->onClicked.Unsubscribe(this, &PlayerProfileEditor::OnSoundButtonClicked);
}

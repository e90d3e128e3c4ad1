// The main menu's profile panel: the medal total and the sound switch. The sound setting is
// persisted here (key "Sound"); pressing the switch flips it, shows it on the button and sets
// the master volume at once.
#pragma once

#include "core/Game.h"
#include "screens/MedalsInfo.h"
#include "ui/UIButton.h"
#include "ui/UISoundButtonView.h"

class PlayerProfileEditor : public engine::Behaviour {
    SKY_COMPONENT(PlayerProfileEditor, engine::Behaviour)

    static constexpr const char* SOUND_KEY = Game::SOUND_KEY;

    engine::Ref<UIButton> soundButton;
    engine::Ref<MedalsInfo> medalsInfo;
    // Taken from the sound button before the first frame.
    engine::Ref<UISoundButtonView> soundButtonView;

    // On unless the stored flag is 0 or below: a fresh install has sound (Game::soundSetting).
    static bool sound() { return Game::soundSetting(); }
    static void setSound(bool value) { Game::setSoundSetting(value); }

    // The medal total as (earned, there to win): the player's medals and the maximum, each the
    // campaign's and the achievements' terms (Player's medal sources); a term whose object is
    // not found counts 0.
    static std::pair<int, int> MedalCount();

    void Start() override;
    void OnSoundButtonClicked(UIButton* button);
    void OnDestroy() override;
};

// The main menu's profile panel. Only the persisted sound setting for now; the panel behaviour
// (medal label, sound button) joins it with the UI.
#pragma once

class PlayerProfileEditor {
public:
    static constexpr const char* SOUND_KEY = "Sound";

    // On unless the stored flag is 0 or below: a fresh install has sound.
    static bool sound();
    static void setSound(bool value);
};

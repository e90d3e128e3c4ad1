// The game flow: scene changes, the loading screen, pause, the master volume, the debug flag
// and the total play time. Holds nothing itself: the flags and the play time live in the
// key-value store, the pause is the engine's time scale. Scene loads are started, not awaited;
// the calling scene runs on until the engine switches.
#pragma once

#include "engine/core/Event.h"

#include <string>

class Game {
public:
    Game() = delete;

    static constexpr const char* TIME_KEY = "GameTime";
    static constexpr const char* DEBUG_KEY = "DebugMode";
    // The sound switch of the main menu's profile panel; on when missing.
    static constexpr const char* SOUND_KEY = "Sound";
    // Set by LoadCampaignScreen, read and cleared by the main menu at its next start.
    static constexpr const char* SHOW_CAMPAIGN_KEY = "ShowCampaignAtStart";
    static constexpr const char* MAIN_MENU_SCENE = "MainMenu";
    static constexpr const char* CAMPAIGN_SCENE = "Campaign"; // the one scene of every mission

    static void LoadMainMenu();
    // The main menu opens on the campaign screen at its next start.
    static void LoadCampaignScreen();
    static void LoadLevel(const std::string& levelName);
    // Reloads the active scene by name; in a mission the stored mission number is unchanged,
    // so the same mission loads again.
    static void RestartLevel();
    // Shows the scene's loading screen, when it has one: raises onShowLoadingScreen, which the
    // loading screen follows while it is enabled.
    static void ShowLoadingScreen();
    static inline engine::Event<> onShowLoadingScreen;

    // Every mission counts as open and every plane is selectable.
    static bool debugMode();
    static void setDebugMode(bool value);
    // Total play time in seconds, summed over finished missions.
    static float time();
    static void setTime(float seconds);
    // Freezes the game (time scale 0) or lets it run (1).
    static void setPause(bool value);
    // Master volume 1 or 0. The setting itself is soundSetting.
    static void setSound(bool value);
    // The stored sound switch: on unless the key holds 0 or below, so a fresh install has sound.
    static bool soundSetting();
    static void setSoundSetting(bool value);
};

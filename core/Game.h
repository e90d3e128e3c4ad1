// The game flow: scene changes, the loading screen, pause, the master volume, the debug flag
// and the total play time. Holds nothing itself: the flags and the play time live in the
// key-value store, the pause is the engine's time scale. Scene loads are started, not awaited;
// the calling scene runs on until the engine switches.
#pragma once

#include <string>

class Game {
public:
    Game() = delete;

    static constexpr const char* TIME_KEY = "GameTime";
    static constexpr const char* DEBUG_KEY = "DebugMode";
    static constexpr const char* MAIN_MENU_SCENE = "MainMenu";
    static constexpr const char* CAMPAIGN_SCENE = "Campaign"; // the one scene of every mission

    static void LoadMainMenu();
    // The main menu opens on the campaign screen at its next start.
    static void LoadCampaignScreen();
    static void LoadLevel(const std::string& levelName);
    // Reloads the active scene by name; in a mission the stored mission number is unchanged,
    // so the same mission loads again.
    static void RestartLevel();
    // Shows the scene's loading screen, when it has one.
    static void ShowLoadingScreen();

    // Every mission counts as open and every plane is selectable.
    static bool debugMode();
    static void setDebugMode(bool value);
    // Total play time in seconds, summed over finished missions.
    static float time();
    static void setTime(float seconds);
    // Freezes the game (time scale 0) or lets it run (1).
    static void setPause(bool value);
    // Master volume 1 or 0. The setting itself is PlayerProfileEditor::sound.
    static void setSound(bool value);
};

/*
 * Starts scene changes and reads or writes the stored settings. Each load raises the loading
 * screen event before it asks the runtime for the scene. setSound changes only the audible volume
 * and setSoundSetting only the stored switch, so a change that must be both heard and kept needs
 * both calls.
 */
#include "core/Game.h"

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"

#include <cmath>
#include <cstdio>

void Game::LoadMainMenu() {
    ShowLoadingScreen();
    engine::Runtime::Current().LoadScene(MAIN_MENU_SCENE);
}

void Game::LoadCampaignScreen() {
    // LoadMainMenu loads the same scene, so this flag is the only difference and is stored before
    // the load starts.
    engine::Store().SetInt(SHOW_CAMPAIGN_KEY, 1);
    ShowLoadingScreen();
    engine::Runtime::Current().LoadScene(MAIN_MENU_SCENE);
}

void Game::LoadLevel(const std::string& levelName) {
    ShowLoadingScreen();
    engine::Runtime::Current().LoadScene(levelName);
}

void Game::RestartLevel() {
    ShowLoadingScreen();
    engine::Runtime& rt = engine::Runtime::Current();
    rt.LoadScene(rt.activeScene().name);
}

void Game::ShowLoadingScreen() {
    onShowLoadingScreen.Raise();
}

bool Game::debugMode() {
    engine::KeyValueStore& store = engine::Store();
    // A missing key means off here, while soundSetting treats a missing key as on.
    return store.HasKey(DEBUG_KEY) && store.GetInt(DEBUG_KEY) > 0;
}

void Game::setDebugMode(bool value) {
    engine::Store().SetInt(DEBUG_KEY, value ? 1 : 0);
}

float Game::time() {
    engine::KeyValueStore& store = engine::Store();
    if (!store.HasKey(TIME_KEY)) return 0;
    float t = store.GetFloat(TIME_KEY);
    // NaN compares false with everything, so t < 0 alone would let it through.
    if (!std::isfinite(t) || t < 0) {
        // Left in place: the next finished mission writes a sound total over it.
        std::fprintf(stderr,
                     "save data: key \"%s\" holds %g, not a play time in seconds (>= 0); "
                     "reading it as 0\n",
                     TIME_KEY, static_cast<double>(t));
        return 0;
    }
    return t;
}

void Game::setTime(float seconds) {
    engine::Store().SetFloat(TIME_KEY, seconds);
}

void Game::setPause(bool value) {
    // Pauses are not counted: one call with false resumes at scale 1, whatever the scale was
    // before.
    engine::Time::setTimeScale(value ? 0.0f : 1.0f);
}

void Game::setSound(bool value) {
    engine::Audio::SetMasterVolume(value ? 1.0f : 0.0f);
}

bool Game::soundSetting() {
    engine::KeyValueStore& store = engine::Store();
    return !store.HasKey(SOUND_KEY) || store.GetInt(SOUND_KEY) > 0;
}

void Game::setSoundSetting(bool value) {
    engine::Store().SetInt(SOUND_KEY, value ? 1 : 0);
}

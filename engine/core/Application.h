// Engine core: the application and the screen as the game sees them. The backend fills these
// in at start-up; headless runs keep the defaults (a 1136 x 640 screen at 96 dpi).
#pragma once

#include <string>

namespace engine {

enum class PlatformKind { iOS, Android, Other };

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

class Screen {
public:
    // Fixed for the run: the drawable's size in pixels at start-up.
    static int width();
    static int height();
    static float dpi();     // always above 0; 96 when the platform does not know
    static Rect safeArea(); // pixels from the bottom left; the whole screen when nothing is cut
    // Backend and test use only.
    static void Configure(int width, int height, float dpi);
    static void SetSafeArea(Rect area);
};

class Application {
public:
    static PlatformKind platform();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static int qualityLevel();
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static void OpenURL(const std::string& url);
    static std::string lastOpenedURL(); // for tests and headless runs
    // Quits after the current frame, with disabled and destroyed callbacks.
    static void Quit();
    static bool quitRequested();
    static bool isFocused(); // false while in the background
    static bool isHeadless();

    // Backend use only.
    static void SetPlatform(PlatformKind kind);
    static void SetHeadless(bool headless);
    static void SetFocused(bool focused);
    static void SetUrlOpener(void (*opener)(const std::string&));
    static void ResetForTests();
};

} // namespace engine

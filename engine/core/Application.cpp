/*
 * Keeps the screen and application settings in two static records that the accessors read and
 * write without a lock. Most setters only record a value: a quit request or a frame rate does
 * nothing until other code reads it. Opening a URL is different, as it calls the registered opener
 * at once.
 */
#include "engine/core/Application.h"

#include <algorithm>

namespace engine {

namespace {
struct ScreenState {
    int width = 1136;
    int height = 640;
    float dpi = 96;
    bool safeAreaSet = false;
    Rect safeArea;
};
struct AppState {
    PlatformKind platform = PlatformKind::Other;
    int targetFrameRate = -1;
    int qualityLevel = 0;
    bool quit = false;
    bool focused = true;
    bool headless = true;
    std::string lastUrl;
    void (*opener)(const std::string&) = nullptr;
};
// Built on the first call, so it is ready even for code that runs during static initialisation.
ScreenState& screen() {
    static ScreenState s;
    return s;
}
AppState& app() {
    static AppState a;
    return a;
}
} // namespace

int Screen::width() {
    return screen().width;
}
int Screen::height() {
    return screen().height;
}
float Screen::dpi() {
    return screen().dpi;
}
Rect Screen::safeArea() {
    const ScreenState& s = screen();
    // Until an area is set, the full size is worked out on each call and follows a later
    // Configure; once set, Configure leaves it alone.
    if (s.safeAreaSet) return s.safeArea;
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::Configure(int width, int height, float dpi) {
    ScreenState& s = screen();
    s.width = std::max(1, width);
    // A size of 0 or less becomes 1, so an aspect ratio never divides by zero.
    s.height = std::max(1, height);
    s.dpi = dpi > 0 ? dpi : 96;
}
void Screen::SetSafeArea(Rect area) {
    screen().safeArea = area;
    screen().safeAreaSet = true;
}

PlatformKind Application::platform() {
    return app().platform;
}
int Application::targetFrameRate() {
    return app().targetFrameRate;
}
void Application::setTargetFrameRate(int fps) {
    app().targetFrameRate = fps;
}
int Application::qualityLevel() {
    return app().qualityLevel;
}
void Application::SetQualityLevel(int level, bool) {
    app().qualityLevel = level;
}
void Application::OpenURL(const std::string& url) {
    // Recorded first, so the URL is kept even when no opener is registered.
    app().lastUrl = url;
    if (app().opener) app().opener(url);
}
std::string Application::lastOpenedURL() {
    return app().lastUrl;
}
void Application::Quit() {
    app().quit = true;
}
bool Application::quitRequested() {
    return app().quit;
}
bool Application::isFocused() {
    return app().focused;
}
bool Application::isHeadless() {
    return app().headless;
}
void Application::SetPlatform(PlatformKind kind) {
    app().platform = kind;
}
void Application::SetHeadless(bool headless) {
    app().headless = headless;
}
void Application::SetFocused(bool focused) {
    app().focused = focused;
}
void Application::SetUrlOpener(void (*opener)(const std::string&)) {
    app().opener = opener;
}
void Application::ResetForTests() {
    // This also drops the URL opener and makes the run headless again.
    app() = AppState{};
    screen() = ScreenState{};
}

} // namespace engine

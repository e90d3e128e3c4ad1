/*
 * Joins a runtime to its platform and steps the two together. ConnectPlatform comes first: it
 * passes on the screen facts and audio device and adds hooks that hold plain pointers to both
 * objects. Each RunFrame then waits, polls, settles the background state and runs the runtime's
 * frame. The geometry and pacing functions only compute from their arguments.
 */
#include "engine/backends/Platform.h"

#include "engine/audio/AudioWorld.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeHooks.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect FitPicture(int runWidth, int runHeight, int fbWidth, int fbHeight) {
    if (runWidth <= 0 || runHeight <= 0 || fbWidth <= 0 || fbHeight <= 0)
        return PixelRect{0, 0, std::max(fbWidth, 0), std::max(fbHeight, 0)};
    double scale = std::min(static_cast<double>(fbWidth) / runWidth,
                            static_cast<double>(fbHeight) / runHeight);
    // The smaller ratio fits both sides, and min stops rounding from passing the framebuffer. A
    // 1136 × 640 run in 1920 × 1080 scales by 1.6875 to 1917 × 1080, placed at x = 1.
    int w = std::min(fbWidth, static_cast<int>(std::lround(runWidth * scale)));
    int h = std::min(fbHeight, static_cast<int>(std::lround(runHeight * scale)));
    return PixelRect{(fbWidth - w) / 2, (fbHeight - h) / 2, w, h};
}

Vec2 WindowToRunPixels(Vec2 p, int windowWidth, int windowHeight, int drawableWidth,
                       int drawableHeight, const PixelRect& picture, int runWidth, int runHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || picture.width <= 0 || picture.height <= 0)
        return p;
    double dx = p.x * static_cast<double>(drawableWidth) / windowWidth;
    double dyTop = p.y * static_cast<double>(drawableHeight) / windowHeight;
    // Flips to a bottom-left origin: 300 from the top of a 1200-high drawable becomes 900. Nothing
    // is clamped, so points over the bars fall outside the run's pixels.
    double dy = drawableHeight - dyTop;
    double rx = (dx - picture.x) * runWidth / picture.width;
    double ry = (dy - picture.y) * runHeight / picture.height;
    return Vec2(static_cast<float>(rx), static_cast<float>(ry));
}

double NextFrameStart(double previousStart, double now, int targetFrameRate) {
    if (targetFrameRate <= 0) return now;
    // At 50 frames a second after a start at 10.00, a call at 10.01 gives 10.02, and one at 10.05
    // gives 10.05.
    return std::max(now, previousStart + 1.0 / targetFrameRate);
}

namespace {
// OpenThroughPlatform takes only a URL, so it finds its platform here; the last one connected
// wins.
Platform* g_urlPlatform = nullptr;
void OpenThroughPlatform(const std::string& url) {
    if (g_urlPlatform) g_urlPlatform->OpenURL(url);
}
} // namespace

void ConnectPlatform(Runtime& runtime, Platform& platform) {
    const ScreenInfo& s = platform.screen();
    Screen::Configure(s.width, s.height, s.dpi);
    Screen::SetSafeArea(Rect{static_cast<float>(s.safeArea.x), static_cast<float>(s.safeArea.y),
                             static_cast<float>(s.safeArea.width),
                             static_cast<float>(s.safeArea.height)});
    Application::SetPlatform(s.kind);
    Application::SetHeadless(platform.headless());
    g_urlPlatform = &platform;
    Application::SetUrlOpener(&OpenThroughPlatform);
    runtime.Service<AudioWorld>().SetDevice(&platform.audio());

    Platform* p = &platform;
    Runtime* rt = &runtime;
    RuntimeHooks::Add(runtime, RuntimeHooks::Hook::Input, [] { Input::state().BeginFrame(); });
    // Shared with the render hook, so the time of the last sound update outlives this function and
    // carries over between frames.
    auto lastSound = std::make_shared<double>(platform.realTime());
    RuntimeHooks::Add(runtime, RuntimeHooks::Hook::Render, [p, rt, lastSound] {
        RenderDevice& device = p->BeginRender();
        rt->Service<RenderWorld>().Render(device);
        p->Present();
        const double now = p->realTime();
        rt->Service<AudioWorld>().Update(now - *lastSound);
        *lastSound = now;
    });
}

bool RunFrame(Runtime& runtime, Platform& platform) {
    InputState& input = Input::state();
    platform.WaitForFrame(Application::targetFrameRate());
    FrameEvents ev = platform.PollEvents(input);
    if (ev.quit) return false;
    if (ev.wentToBackground) runtime.EnterBackground();
    if (platform.inBackground() && !platform.WaitWhileInBackground(input)) return false;
    // Focus lost and regained within one poll leaves the platform in front, so the runtime enters
    // and leaves the background in this same call.
    if (!platform.inBackground() && runtime.inBackground()) runtime.ReturnFromBackground();
    // A headless run stays away until a return is injected: no frames meanwhile.
    if (runtime.inBackground()) return true;
    runtime.Frame(platform.realTime());
    // Checked after the frame, so one that requests a quit still finishes.
    return !Application::quitRequested();
}

} // namespace engine

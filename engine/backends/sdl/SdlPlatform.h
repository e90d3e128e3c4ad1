#pragma once
// A real window: SDL2 with a GL 3.3 core context (through libepoxy), vsync, HiDPI, F11 for
// full screen and back (by hand where no window manager honours the request), OpenAL sound. The
// picture keeps the drawable's start-up size for the whole run; a resized window shows it scaled
// to fit, centred with black bars, at the window's own resolution (as the window system has it).

#include "engine/backends/Platform.h"
#include "engine/backends/sdl/GlRenderDevice.h"
#include "engine/backends/sdl/SdlInput.h"

#include <SDL.h>
#include <memory>
#include <vector>

namespace engine {

class SdlPlatform : public Platform {
public:
    // Null with `error` set when no display, no window or no GL 3.3 context can be had.
    static std::unique_ptr<SdlPlatform> Create(const PlatformOptions& options, std::string* error);
    ~SdlPlatform() override;

    const ScreenInfo& screen() const override { return screen_; }
    double realTime() const override;
    bool headless() const override { return false; }
    bool inBackground() const override { return input_.inBackground(); }
    bool fixedFrameTime() const override { return options_.offscreen; }

    void WaitForFrame(int targetFrameRate) override;
    FrameEvents PollEvents(InputState& input) override;
    bool WaitWhileInBackground(InputState& input) override;

    RenderDevice& BeginRender() override;
    const RenderDevice* renderDevice() const override { return device_.get(); }
    void Present() override;
    bool SaveScreenshot(const std::string& file, std::string* error) override;

    AudioDevice& audio() override { return *audio_; }
    bool OpenURL(const std::string& url) override;

    void ToggleFullscreen();
    SDL_Window* window() const { return window_; }
    GlRenderDevice& gl() { return *device_; }

private:
    SdlPlatform() = default;
    void UpdateView();

    PlatformOptions options_;
    double virtualTime_ = 0; // offscreen runs: advanced by one frame time per frame
    ScreenInfo screen_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderDevice> device_;
    std::unique_ptr<AudioDevice> audio_;
    SdlInput input_;
    SDL_Sensor* sensor_ = nullptr;
    Uint64 startCounter_ = 0;
    double lastFrameStart_ = 0.0; // real seconds
    bool started_ = false;
    bool fullscreen_ = false;
    SDL_Rect windowed_{0, 0, 1136, 640}; // where the window was before it covered the display
    std::vector<uint8_t> lastFrame_;
    int lastFrameWidth_ = 0, lastFrameHeight_ = 0;
};

} // namespace engine

#include "engine/backends/sdl/SdlPlatform.h"

#include "engine/backends/sdl/OpenAlAudioDevice.h"
#include "engine/backends/sdl/QuietStderr.h"
#include "engine/backends/sdl/WindowSystem.h"

#include <epoxy/gl.h>

namespace engine {

namespace {

constexpr float UNKNOWN_DPI = 96.0f;

std::string SdlError(const char* what) {
    return std::string(what) + " (" + SDL_GetError() + ")";
}

} // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const PlatformOptions& options,
                                                 std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    // Fingers and the mouse report themselves; no synthesised copies of either.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Only the window systems the environment names are tried. Left to itself, SDL would fall
    // back from a display that does not answer to a driver that draws nowhere (its offscreen
    // one) or to the console: a window nobody sees, run forever. A driver the player names in
    // SDL_VIDEODRIVER is taken as it is. Errors give the cause; the caller adds what to do.
    const char* forced = SDL_getenv("SDL_VIDEODRIVER");
    const bool named = forced && *forced;
    const char* x = SDL_getenv("DISPLAY");
    const char* wl = SDL_getenv("WAYLAND_DISPLAY");
    const bool hasX = x && *x, hasWayland = wl && *wl;
    if (!named) {
        if (!hasX && !hasWayland) return fail("neither DISPLAY nor WAYLAND_DISPLAY is set");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? (hasX ? "wayland,x11" : "wayland") : "x11");
    }
    auto unanswered = [&] {
        if (hasWayland && hasX)
            return std::string("neither the Wayland display \"") + wl + "\" nor the X display \"" +
                   x + "\" answers";
        if (hasWayland) return std::string("the Wayland display \"") + wl + "\" does not answer";
        return std::string("the X display \"") + x + "\" does not answer";
    };
    // The Wayland client library prints its own line when its display does not answer.
    const bool started = [] {
        QuietStderr quiet;
        return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }();
    if (!started) {
        std::string why = named ? std::string(SDL_GetError()) : unanswered();
        SDL_Quit();
        return fail(why.empty() ? "the video system did not start" : why);
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool desktop =
        driver && (SDL_strcmp(driver, "x11") == 0 || SDL_strcmp(driver, "wayland") == 0);
    if (!desktop && !named) {
        SDL_Quit();
        return fail(unanswered());
    }
    // Controllers and sensors are extras: the game plays without them.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);

    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    p->options_ = options;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    int w = options.width > 0 ? options.width : 1136;
    int h = options.height > 0 ? options.height : 640;
    p->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!p->window_) return fail(SdlError("cannot open a window"));
    p->context_ = SDL_GL_CreateContext(p->window_);
    if (!p->context_) return fail(SdlError("cannot create an OpenGL 3.3 core context"));
    SDL_GL_MakeCurrent(p->window_, p->context_);
    if (epoxy_gl_version() < 33) return fail("OpenGL 3.3 is not available");
    // Vsync where the display has it; a hidden window has nothing to wait for.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);

    p->device_ = std::make_unique<GlRenderDevice>(options.offscreen);
    if (!p->device_->ok()) return fail(p->device_->error());

    int dw = w, dh = h;
    SDL_GL_GetDrawableSize(p->window_, &dw, &dh);
    if (dw <= 0 || dh <= 0) dw = w, dh = h;
    p->screen_.width = dw;
    p->screen_.height = dh;
    p->screen_.safeArea = PixelRect{0, 0, dw, dh};
    p->screen_.kind = PlatformKind::Other;
    float ddpi = 0.0f;
    int display = SDL_GetWindowDisplayIndex(p->window_);
    if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0)
        ddpi = UNKNOWN_DPI;
    // The display's figure is per window unit; the drawable may have more pixels per unit.
    p->screen_.dpi = ddpi * static_cast<float>(dw) / static_cast<float>(w);

    p->audio_ = CreateAudioDevice(options.sound);
    p->input_.IgnoreFocus(options.offscreen);
    p->UpdateView();

    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            p->sensor_ = SDL_SensorOpen(i);
            if (p->sensor_) break;
        }
    }
    p->startCounter_ = SDL_GetPerformanceCounter();
    return p;
}

SdlPlatform::~SdlPlatform() {
    audio_.reset();
    input_.CloseControllers();
    if (sensor_) SDL_SensorClose(sensor_);
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
        device_.reset();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

double SdlPlatform::realTime() const {
    if (options_.offscreen) return virtualTime_;
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::WaitForFrame(int targetFrameRate) {
    if (options_.offscreen) {
        // Offscreen runs make pictures, not play: a fixed frame time, as headless runs have, so
        // a screenshot after N frames shows the same moment of the same run every time.
        if (started_) virtualTime_ += 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
        started_ = true;
        lastFrameStart_ = virtualTime_;
        return;
    }
    double now = realTime();
    if (started_) {
        const double due = NextFrameStart(lastFrameStart_, now, targetFrameRate);
        // Sleep the bulk, spin the last two milliseconds: sleeps overshoot.
        while (now < due) {
            const double left = due - now;
            if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.002) * 1000.0));
            now = realTime();
        }
    }
    started_ = true;
    lastFrameStart_ = now;
}

void SdlPlatform::UpdateView() {
    SdlInput::View v;
    SDL_GetWindowSize(window_, &v.windowWidth, &v.windowHeight);
    SDL_GL_GetDrawableSize(window_, &v.drawableWidth, &v.drawableHeight);
    // The window system's size wins over SDL's idea of it (which a full-screen request nobody
    // honoured leaves wrong); the drawable keeps SDL's pixels per window unit.
    int realW = 0, realH = 0;
    if (RealWindowSize(window_, realW, realH) &&
        (realW != v.windowWidth || realH != v.windowHeight)) {
        const double sx = v.windowWidth > 0 ? double(v.drawableWidth) / v.windowWidth : 1.0;
        const double sy = v.windowHeight > 0 ? double(v.drawableHeight) / v.windowHeight : 1.0;
        v.windowWidth = realW;
        v.windowHeight = realH;
        v.drawableWidth = static_cast<int>(realW * sx + 0.5);
        v.drawableHeight = static_cast<int>(realH * sy + 0.5);
    }
    v.runWidth = screen_.width;
    v.runHeight = screen_.height;
    v.picture = FitPicture(v.runWidth, v.runHeight, v.drawableWidth, v.drawableHeight);
    input_.SetView(v);
}

FrameEvents SdlPlatform::PollEvents(InputState& input) {
    FrameEvents ev;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            UpdateView();
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat &&
            !options_.offscreen)
            ToggleFullscreen();
        input_.Process(e, input, ev);
    }
    // Every frame, not only on SDL's size events: without a window manager SDL may not hear of
    // a change, or report one that never happened.
    if (!options_.offscreen) UpdateView();
    input.SetSensorPresent(sensor_ != nullptr);
    return ev;
}

bool SdlPlatform::WaitWhileInBackground(InputState& input) {
    while (input_.inBackground()) {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 100)) continue;
        FrameEvents ev;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            UpdateView();
        input_.Process(e, input, ev);
        if (ev.quit) return false;
    }
    return true;
}

void SdlPlatform::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    if (HasWindowManager(window_)) {
        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    } else if (fullscreen_) {
        // Nobody honours a full-screen request: the window covers its display itself, and
        // remembers where it was.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        const int display = SDL_GetWindowDisplayIndex(window_);
        SDL_Rect bounds{0, 0, windowed_.w, windowed_.h};
        SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
    } else {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    UpdateView();
}

RenderDevice& SdlPlatform::BeginRender() {
    const SdlInput::View& v = input_.view();
    device_->BeginFrame(v.drawableWidth, v.drawableHeight,
                        options_.offscreen ? PixelRect{0, 0, screen_.width, screen_.height}
                                           : v.picture);
    return *device_;
}

void SdlPlatform::Present() {
    device_->EndFrame();
    if (options_.offscreen) {
        glFlush(); // the picture stays in the device's framebuffer; nothing to show
        return;
    }
    // After the swap the back buffer is undefined: take the picture first if it is wanted.
    if (options_.keepLastFrame) device_->ReadPicture(lastFrame_, lastFrameWidth_, lastFrameHeight_);
    SDL_GL_SwapWindow(window_);
}

bool SdlPlatform::SaveScreenshot(const std::string& file, std::string* error) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    bool have = false;
    if (options_.offscreen) {
        have = device_->ReadPicture(px, w, h);
    } else if (!lastFrame_.empty()) {
        px = lastFrame_;
        w = lastFrameWidth_;
        h = lastFrameHeight_;
        have = true;
    } else {
        have = device_->ReadPicture(px, w, h);
    }
    if (!have) {
        if (error) *error = "no picture has been drawn yet";
        return false;
    }
    if (!WritePng(file, w, h, px)) {
        if (error) *error = file + ": cannot write the PNG";
        return false;
    }
    return true;
}

bool SdlPlatform::OpenURL(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

std::unique_ptr<Platform> CreateSdlPlatform(const PlatformOptions& options, std::string* error) {
    return SdlPlatform::Create(options, error);
}

} // namespace engine

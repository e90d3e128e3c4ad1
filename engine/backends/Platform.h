#pragma once
// The services the frame loop asks of the machine it runs on: a window or none, the frame
// clock and its pacing, events into the input state, a render device and an audio device,
// presenting, screenshots. Two implementations: sdl/ (a real window with GL 3.3 and OpenAL)
// and headless/ (no window, null devices, a fixed frame time). Nothing above the backends
// knows which one runs.
//
// The loop, with the two helpers at the end of this file:
//
//   auto platform = CreateSdlPlatform(options, &error);   // or CreateHeadlessPlatform
//   Runtime runtime;  ConnectPlatform(runtime, *platform);
//   runtime.LoadFirstScene(...);
//   while (RunFrame(runtime, *platform)) {}
//   platform->SaveScreenshot(file, &error);               // the last picture
//
// RunFrame: wait until the frame may start (1/n s after the previous one), poll events into
// the input state, go to the background (paused, frames stop) or come back (resumed), then the
// runtime's frame, whose input hook applies the events and whose render hook draws every
// camera, presents and pushes sound to the device.

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderDevice.h"

#include <memory>
#include <string>

namespace engine {

struct ScreenInfo {
    // Pixels of the picture, fixed for the run: the drawable's size at start-up.
    int width = 1136;
    int height = 640;
    // Always above 0; 96 when the platform does not know.
    float dpi = 96.0f;
    // From the bottom left; the whole screen when nothing is cut out.
    PixelRect safeArea{0, 0, 1136, 640};
    PlatformKind kind = PlatformKind::Other;
};

struct PlatformOptions {
    int width = 1136;
    int height = 640;
    bool offscreen = false;     // real GL in a hidden window
    bool sound = true;          // false: the null audio device
    bool keepLastFrame = false; // copy each picture before it is presented, for screenshots
    // Headless only: the null device records what it is asked to draw (for tests). Off, a
    // rendering culls only what behaviours ask about and draws nothing.
    bool recordDraws = true;
    std::string title = "Skyreel";
};

struct FrameEvents {
    bool quit = false;             // the window was closed
    bool wentToBackground = false; // focus lost or minimised since the last poll
    bool resumed = false;          // back in front since the last poll
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual const ScreenInfo& screen() const = 0;
    // Seconds of real time since start-up. Headless: advanced by the fixed frame time.
    virtual double realTime() const = 0;
    // True when frames have a fixed length (1 / target frame rate) instead of the clock's.
    virtual bool fixedFrameTime() const = 0;
    // No window and no GL at all (not the same as an offscreen window).
    virtual bool headless() const = 0;
    // Focus lost or minimised, and not back yet.
    virtual bool inBackground() const = 0;

    // Returns once a frame may start: 1/n s of real time after the previous start for n > 0.
    virtual void WaitForFrame(int targetFrameRate) = 0;
    // Moves the events that arrived since the last poll into `input` (not yet applied).
    virtual FrameEvents PollEvents(InputState& input) = 0;
    // Blocks while the application is in the background. False when it was closed meanwhile.
    virtual bool WaitWhileInBackground(InputState& input) = 0;

    // Starts a picture and returns the device to draw it with.
    virtual RenderDevice& BeginRender() = 0;
    // The device BeginRender hands out, to read its counts; none before the first frame.
    virtual const RenderDevice* renderDevice() const = 0;
    virtual void Present() = 0;
    // Writes the last picture as a PNG. False (with the reason) when there is none.
    virtual bool SaveScreenshot(const std::string& file, std::string* error) = 0;

    virtual AudioDevice& audio() = 0;
    virtual bool OpenURL(const std::string& url) = 0;
};

// The picture of `runWidth` × `runHeight` scaled uniformly to fit a framebuffer, centred, with
// bars on the two sides that are left over.
PixelRect FitPicture(int runWidth, int runHeight, int fbWidth, int fbHeight);

// A point of the window (window units, origin top left, as window systems report them) in the
// run's pixels (origin bottom left), given the window's size, its drawable's size and where
// the picture lies in the drawable.
Vec2 WindowToRunPixels(Vec2 windowPoint, int windowWidth, int windowHeight, int drawableWidth,
                       int drawableHeight, const PixelRect& picture, int runWidth, int runHeight);

// When the next frame may start: 1/n s of real time after the previous start for n > 0 (later
// if it is already later), at once for n <= 0. Seconds.
double NextFrameStart(double previousStart, double now, int targetFrameRate);

class Runtime;
// Screen and application facts, the input, render and sound hooks. The platform must outlive
// the runtime: tearing the runtime down still stops its sounds on the platform's device.
void ConnectPlatform(Runtime& runtime, Platform& platform);
// One frame. False when the run should end (window closed, quit requested).
bool RunFrame(Runtime& runtime, Platform& platform);

std::unique_ptr<Platform> CreateHeadlessPlatform(const PlatformOptions& options);
// Null with `error` set (one line) when no display can be opened.
std::unique_ptr<Platform> CreateSdlPlatform(const PlatformOptions& options, std::string* error);

} // namespace engine

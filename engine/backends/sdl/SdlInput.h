#pragma once
// Turns SDL events into the engine's input events and focus changes. Kept apart from the
// window so it can be driven by synthetic events (SDL_PushEvent) with only SDL's event
// subsystem running.

#include "engine/backends/Platform.h"
#include "engine/input/InputState.h"

#include <SDL.h>
#include <functional>

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode k);
PadButton PadButtonFromSdl(int sdlButton); // PadButton::Count when unknown

class SdlInput {
public:
    // Where the picture lies, to map window points to the run's pixels.
    struct View {
        int windowWidth = 1136, windowHeight = 640;
        int drawableWidth = 1136, drawableHeight = 640;
        PixelRect picture{0, 0, 1136, 640};
        int runWidth = 1136, runHeight = 640;
    };
    void SetView(const View& v) { view_ = v; }
    const View& view() const { return view_; }

    // A hidden window's focus changes mean nothing: ignore them.
    void IgnoreFocus(bool ignore) { ignoreFocus_ = ignore; }

    // What the Foreground event reports as held, sampled when focus returns. The default reads
    // SDL's mouse and keyboard state.
    std::function<void(InputEvent&)> sampleHeld;

    // Translates one event into `input`; focus and quit changes are added to `ev`.
    void Process(const SDL_Event& e, InputState& input, FrameEvents& ev);
    // Every pending SDL event.
    FrameEvents PumpAll(InputState& input);

    bool inBackground() const { return background_; }
    // Opens controllers that are already attached (those arriving later come as events).
    void OpenControllers(InputState& input);
    void CloseControllers();

private:
    Vec2 ToRun(float windowX, float windowY) const;
    void UpdateBackground(InputState& input, FrameEvents& ev);
    void SampleHeld(InputEvent& e) const;

    View view_;
    bool ignoreFocus_ = false;
    bool focusLost_ = false;
    bool minimized_ = false;
    bool background_ = false;
    SDL_GameController* pad_ = nullptr;
    SDL_JoystickID padId_ = -1;
};

} // namespace engine

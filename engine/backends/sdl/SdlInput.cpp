/*
 * Translates SDL events into the engine's input events. PumpAll drains SDL's queue through
 * Process, which fills one InputEvent and pushes it at the end, or returns early when the event is
 * unwanted or already dealt with. Quit requests and background changes are also reported through
 * FrameEvents. One controller is in use at a time: pad_ and padId_ are set and cleared together,
 * and button and stick events from other pads are dropped. Pointer positions go through the
 * current view, so it has to match the window for them to land correctly.
 */
#include "engine/backends/sdl/SdlInput.h"

#include <cmath>

namespace engine {

namespace {

// Sticks rest a little off centre; below this they read 0, above it the rest is rescaled so
// that fully pushed still reads 1.
constexpr float STICK_DEAD_ZONE = 0.15f;

// Maps a raw axis to -1..1. The raw minimum, -32768, divides to just under -1 and is clamped.
// Outside the dead zone the range is stretched to start at 0, so there is no jump at the edge:
// 16384 gives about 0.5, then (0.5 - 0.15) / 0.85, about 0.41; 3277 gives about 0.1 and reads 0.
// The sign is put back last.
float StickValue(Sint16 raw) {
    float v = raw / 32767.0f;
    if (v < -1.0f) v = -1.0f;
    float a = std::fabs(v);
    if (a < STICK_DEAD_ZONE) return 0.0f;
    return std::copysign((a - STICK_DEAD_ZONE) / (1.0f - STICK_DEAD_ZONE), v);
}

// Finger ids are only distinct within one touch device, so the device id is mixed into the upper
// half: touch 1 with finger 2 gives 4294967298, touch 0 with finger 2 gives 2.
int64_t FingerKey(SDL_TouchID touch, SDL_FingerID finger) {
    return static_cast<int64_t>(finger) ^ (static_cast<int64_t>(touch) << 32);
}

} // namespace

// The three ranges rely on letters, digits and function keys being consecutive in both
// enumerations: SDLK_c becomes A + 2. These are keycodes, not scancodes, so the result follows the
// keyboard layout. Keys not listed, the keypad digits among them, give None, which callers must
// filter out.
KeyCode KeyFromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape; // the device's back key
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}

// Face buttons are named by position, so A, the bottom one, is South. Callers must test for Count
// before using the result, as it stands for no real button.
PadButton PadButtonFromSdl(int b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return PadButton::RightStick;
    default:
        return PadButton::Count;
    }
}

// Window and drawable sizes are both needed because they differ on high-density displays, where
// SDL reports the pointer in window units.
Vec2 SdlInput::ToRun(float x, float y) const {
    const View& v = view_;
    return WindowToRunPixels(Vec2(x, y), v.windowWidth, v.windowHeight, v.drawableWidth,
                             v.drawableHeight, v.picture, v.runWidth, v.runHeight);
}

// A sampleHeld hook replaces the whole default, controller buttons included. Otherwise scancodes
// are turned into keycodes under the current layout, so that a held key gets the same KeyCode as
// its KeyDown event.
void SdlInput::SampleHeld(InputEvent& e) const {
    if (sampleHeld) {
        sampleHeld(e);
        return;
    }
    e.mouseHeld = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    int n = 0;
    const Uint8* keys = SDL_GetKeyboardState(&n);
    for (int sc = 0; keys && sc < n; ++sc) {
        if (!keys[sc]) continue;
        KeyCode k = KeyFromSdl(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sc)));
        if (k != KeyCode::None) e.keysHeld.set(static_cast<size_t>(k));
    }
    if (pad_) {
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
            PadButton pb = PadButtonFromSdl(b);
            if (pb != PadButton::Count &&
                SDL_GameControllerGetButton(pad_, static_cast<SDL_GameControllerButton>(b)))
                e.padHeld.set(static_cast<size_t>(pb));
        }
    }
}

// Reports only changes of the combined state. Losing focus and then being minimized gives one
// Background event; being restored changes nothing until focus returns too, and then one
// Foreground event follows.
void SdlInput::UpdateBackground(InputState& input, FrameEvents& ev) {
    bool now = focusLost_ || minimized_;
    if (now == background_) return;
    background_ = now;
    InputEvent e;
    if (now) {
        e.type = InputEvent::Type::Background;
        ev.wentToBackground = true;
    } else {
        e.type = InputEvent::Type::Foreground;
        // Presses and releases made while another window had focus don't arrive as events, so the
        // Foreground event carries what is held now.
        SampleHeld(e);
        ev.resumed = true;
    }
    input.Push(e);
}

void SdlInput::Process(const SDL_Event& e, InputState& input, FrameEvents& ev) {
    using T = InputEvent::Type;
    InputEvent out;
    switch (e.type) {
    case SDL_QUIT:
        ev.quit = true;
        return;
    case SDL_WINDOWEVENT:
        // Returning before the flags are touched keeps ignored changes from building up into a
        // background state.
        if (ignoreFocus_) return;
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focusLost_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focusLost_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        default:
            return;
        }
        UpdateBackground(input, ev);
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return; // a finger already reported itself
        out.type = T::MouseMove;
        out.position = ToRun(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Only the left button counts, matching what SampleHeld reads.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp;
        out.position = ToRun(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return; // the mouse as a finger: not one
        out.type = e.type == SDL_FINGERDOWN ? T::TouchDown
                   : e.type == SDL_FINGERUP ? T::TouchUp
                                            : T::TouchMove;
        out.finger = FingerKey(e.tfinger.touchId, e.tfinger.fingerId);
        // Finger positions are fractions of the window.
        out.position = ToRun(e.tfinger.x * view_.windowWidth, e.tfinger.y * view_.windowHeight);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Holding a key makes SDL send further key-down events; dropping them leaves one KeyDown
        // for each press.
        if (e.key.repeat) return;
        out.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
        out.key = KeyFromSdl(e.key.keysym.sym);
        if (out.key == KeyCode::None) return;
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, while the removal, button and axis events carry an
        // instance id. That is why padId_ is looked up after opening. A pad that arrives while
        // another is open is left alone.
        if (!pad_ && SDL_IsGameController(e.cdevice.which)) {
            pad_ = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad_) return;
            padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
            out.type = T::PadConnected;
            out.connected = true;
            break;
        }
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (pad_ && e.cdevice.which == padId_) {
            SDL_GameControllerClose(pad_);
            pad_ = nullptr;
            padId_ = -1;
            out.type = T::PadConnected;
            out.connected = false;
            // Pushed here rather than at the end so that the disconnect comes before the
            // PadConnected event OpenControllers may add for a replacement.
            input.Push(out);
            OpenControllers(input); // another one may still be plugged in
            return;
        }
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // With no pad open padId_ is -1, which no real instance id equals, so the event is
        // dropped.
        if (e.cbutton.which != padId_) return;
        out.type = e.type == SDL_CONTROLLERBUTTONDOWN ? T::PadButtonDown : T::PadButtonUp;
        out.button = PadButtonFromSdl(e.cbutton.button);
        if (out.button == PadButton::Count) return;
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.which != padId_ || !pad_) return;
        if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY)
            return;
        // The SDL event carries one axis but PadStick holds both, so both are read from the
        // controller. The right stick and the triggers have already been turned away.
        out.type = T::PadStick;
        // SDL's stick y grows downward; ours is up.
        out.value = Vec2(StickValue(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX)),
                         -StickValue(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY)));
        break;
    case SDL_SENSORUPDATE: {
        SDL_Sensor* s = SDL_SensorFromInstanceID(e.sensor.which);
        if (!s || SDL_SensorGetType(s) != SDL_SENSOR_ACCEL) return;
        // SDL reports the reaction to gravity in m/s² (face up: +z); the game reads the pull
        // of gravity in g (face up: -z).
        out.type = T::Accelerometer;
        // Lying face up, a reading of (0, 0, 9.80665) becomes (0, 0, -1).
        out.value3 = -Vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]) /
                     static_cast<float>(SDL_STANDARD_GRAVITY);
        break;
    }
    default:
        return;
    }
    input.Push(out);
}

// The flags add up over the whole queue, so wentToBackground and resumed can both be set by one
// call.
FrameEvents SdlInput::PumpAll(InputState& input) {
    FrameEvents ev;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Process(e, input, ev);
    return ev;
}

// Takes the first joystick that SDL knows as a controller and that opens; a failed open moves on
// to the next. Does nothing while a pad is open or before SDL's controller subsystem is started.
void SdlInput::OpenControllers(InputState& input) {
    if (pad_ || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        pad_ = SDL_GameControllerOpen(i);
        if (!pad_) continue;
        padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
        InputEvent out;
        out.type = InputEvent::Type::PadConnected;
        out.connected = true;
        input.Push(out);
        return;
    }
}

// Pushes no PadConnected event, unlike an unplugged pad. Clearing both fields lets OpenControllers
// pick a pad again.
void SdlInput::CloseControllers() {
    if (pad_) SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    padId_ = -1;
}

} // namespace engine

/*
 * Lets keys and pad buttons operate the touch listener on the same object by sending it an
 * artificial touch. Resolve turns the configured names into codes, and Update polls those codes
 * and sends Began, Stationary and Ended through Send. The holding_ flag records that a press is
 * open, so an end is sent only after a Began. Update sees only the stored codes, so a change to
 * the name lists has no effect until Resolve runs again.
 */
#include "ui/UIKeyBinding.h"

#include "engine/core/FieldCodecs.h"
#include "engine/input/Input.h"

#include <utility>

using engine::Input;
using engine::KeyCode;
using engine::PadButton;
using engine::TouchPhase;

namespace {

// Goes through both lists without stopping at the first error, so one check reports each unknown
// name with its zero-based index, such as keys/1 for the second key.
bool Valid(const UIKeyBinding& b, std::vector<std::string>& problems) {
    bool ok = true;
    for (size_t i = 0; i < b.keys.size(); ++i)
        if (UIKeyBinding::KeysNamed(b.keys[i]).empty()) {
            problems.push_back("keys/" + std::to_string(i) + ": unknown key \"" + b.keys[i] + "\"");
            ok = false;
        }
    for (size_t i = 0; i < b.gamepadButtons.size(); ++i)
        if (UIKeyBinding::PadButtonsNamed(b.gamepadButtons[i]).empty()) {
            problems.push_back("gamepadButtons/" + std::to_string(i) +
                               ": unknown game-controller button \"" + b.gamepadButtons[i] + "\"");
            ok = false;
        }
    return ok;
}

} // namespace

SKY_REFLECT(UIKeyBinding) {
    SKY_FIELD(keys);
    SKY_FIELD(gamepadButtons);
    r.Validator([](const UIKeyBinding& b, std::vector<std::string>& problems) {
        Valid(b, problems);
        if (!b.GetComponent<UIEventListener>())
            problems.push_back("a key binding needs a button on the same object");
    });
}

// Matching is exact and case-sensitive: "Space" is found, "space" is not. One name can stand for
// several keys, as "Shift" does for both shift keys. An unknown name gives an empty list, which
// Valid reports.
std::vector<KeyCode> UIKeyBinding::KeysNamed(const std::string& n) {
    static const std::vector<std::pair<std::string, std::vector<KeyCode>>> table = [] {
        std::vector<std::pair<std::string, std::vector<KeyCode>>> t = {
            {"Up", {KeyCode::UpArrow}},
            {"UpArrow", {KeyCode::UpArrow}},
            {"Down", {KeyCode::DownArrow}},
            {"DownArrow", {KeyCode::DownArrow}},
            {"Left", {KeyCode::LeftArrow}},
            {"LeftArrow", {KeyCode::LeftArrow}},
            {"Right", {KeyCode::RightArrow}},
            {"RightArrow", {KeyCode::RightArrow}},
            {"Space", {KeyCode::Space}},
            {"Escape", {KeyCode::Escape}},
            {"Return", {KeyCode::Return}},
            {"Enter", {KeyCode::Return}},
            {"Tab", {KeyCode::Tab}},
            {"Backspace", {KeyCode::Backspace}},
            {"LeftShift", {KeyCode::LeftShift}},
            {"RightShift", {KeyCode::RightShift}},
            {"Shift", {KeyCode::LeftShift, KeyCode::RightShift}},
            {"LeftControl", {KeyCode::LeftControl}},
            {"RightControl", {KeyCode::RightControl}},
            {"Ctrl", {KeyCode::LeftControl, KeyCode::RightControl}},
            {"LeftAlt", {KeyCode::LeftAlt}},
            {"RightAlt", {KeyCode::RightAlt}},
            {"Alt", {KeyCode::LeftAlt, KeyCode::RightAlt}},
        };
        // These loops need the letters, digits and function keys to be consecutive in KeyCode: i =
        // 2 pairs the name "C" with the code two after A. Reordering the enum would bind wrong
        // keys without a compile error.
        for (int i = 0; i < 26; ++i)
            t.push_back({std::string(1, char('A' + i)),
                         {static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i)}});
        for (int i = 0; i < 10; ++i)
            t.push_back({std::string(1, char('0' + i)),
                         {static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i)}});
        for (int i = 0; i < 12; ++i)
            t.push_back({"F" + std::to_string(i + 1),
                         {static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i)}});
        return t;
    }();
    for (auto& [name, codes] : table)
        if (name == n) return codes;
    return {};
}

std::vector<PadButton> UIKeyBinding::PadButtonsNamed(const std::string& n) {
    static const std::vector<std::pair<std::string, PadButton>> table = {
        {"A", PadButton::South},
        {"B", PadButton::East},
        {"X", PadButton::West},
        {"Y", PadButton::North},
        {"Back", PadButton::Back},
        {"Start", PadButton::Start},
        {"LeftShoulder", PadButton::LeftShoulder},
        {"RightShoulder", PadButton::RightShoulder},
        {"DPadUp", PadButton::DpadUp},
        {"DPadDown", PadButton::DpadDown},
        {"DPadLeft", PadButton::DpadLeft},
        {"DPadRight", PadButton::DpadRight},
        {"LeftStick", PadButton::LeftStick},
        {"RightStick", PadButton::RightStick},
    };
    for (auto& [name, button] : table)
        if (name == n) return {button};
    return {};
}

// Rebuilds both lists from scratch, so a repeated call does not pile up entries. Overlapping names
// such as "Shift" and "LeftShift" store a key twice, which changes nothing because Update only
// combines flags.
void UIKeyBinding::Resolve() {
    // Unknown names are reported by the data check and skipped here.
    keyCodes_.clear();
    padButtons_.clear();
    for (const auto& k : keys)
        for (KeyCode c : KeysNamed(k))
            keyCodes_.push_back(c);
    for (const auto& b : gamepadButtons)
        for (PadButton p : PadButtonsNamed(b))
            padButtons_.push_back(p);
}

UIEventListener* UIKeyBinding::Target() const {
    return GetComponent<UIEventListener>();
}

void UIKeyBinding::Send(UIEventListener& target, TouchPhase phase) const {
    // A touch at the button's centre: inside its bound, so a release is a click.
    engine::Ray ray{transform().position(), engine::Vec3(0, 0, 1)};
    // Goes straight to the listener, not through a router, which is why Update has to ask Contains
    // itself before a press.
    target.SetEvent(UITouch(KEY_TOUCH_ID, ray, phase));
}

void UIKeyBinding::Update() {
    const engine::InputState& in = Input::state();
    // Merged over all bound keys and buttons, so they act as one: pressing a second key while the
    // first is held starts no new press, and the release comes only when none is held.
    bool down = false, held = false;
    for (KeyCode k : keyCodes_) {
        down = down || in.GetKeyDown(k);
        held = held || in.GetKey(k);
    }
    for (PadButton b : padButtons_) {
        down = down || in.GetPadButtonDown(b);
        held = held || in.GetPadButton(b);
    }
    UIEventListener* target = Target();
    if (!target) {
        // With no listener left to tell, the open press is simply forgotten.
        holding_ = false;
        return;
    }
    // Contains is asked only for a new press, so one already open still gets its Ended if the
    // button is hidden meanwhile.
    if (down && !holding_) {
        engine::Ray ray{transform().position(), engine::Vec3(0, 0, 1)};
        if (!target->Contains(ray)) return; // hidden or disabled: a new press does nothing
        holding_ = true;
        Send(*target, TouchPhase::Began);
    }
    // Read again after Began: if its handler led to OnDisable, the press is already cancelled and
    // nothing more is sent.
    if (!holding_) return;
    // A tap that goes down and up within one frame has down set but not held, so it sends Began
    // and Ended in the same update.
    if (held) {
        Send(*target, TouchPhase::Stationary);
    } else {
        // Cleared before sending, so a handler that leads to OnDisable does not get a Cancelled on
        // top of the Ended.
        holding_ = false;
        Send(*target, TouchPhase::Ended);
    }
}

// Closes an open press with Cancelled instead of Ended, so the listener is not left waiting for a
// release.
void UIKeyBinding::OnDisable() {
    if (!holding_) return;
    holding_ = false;
    if (UIEventListener* target = Target()) Send(*target, TouchPhase::Cancelled);
}

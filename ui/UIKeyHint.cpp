/*
 * Keeps a small text label naming the key or pad button that works a control. Each frame Update
 * first settles whether the label shows at all, then takes the wording from Text, which chooses
 * between key and pad by the device used last, and finally sets the alpha from the binding's held
 * state. The two label tables only shorten names; a name they lack is printed as it stands.
 */
#include "ui/UIKeyHint.h"

#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"
#include "ui/UIInputDevice.h"

#include <map>

SKY_REFLECT(UIKeyHint) {
    SKY_FIELD(label).Required("the text the hint prints into");
    SKY_FIELD(button);
    SKY_FIELD(binding);
    SKY_FIELD(keyText);
    SKY_FIELD(padText);
    SKY_FIELD(restAlpha);
    SKY_FIELD(usedAlpha);
}

std::string UIKeyHint::KeyLabel(const std::string& name) {
    // The atlas holds Latin-1 only: no arrow glyphs, so arrows are spelt.
    static const std::map<std::string, std::string> short_ = {
        {"Return", "Enter"},     {"Escape", "Esc"},        {"UpArrow", "Up"},
        {"DownArrow", "Down"},   {"LeftArrow", "Left"},    {"RightArrow", "Right"},
        {"LeftControl", "Ctrl"}, {"RightControl", "Ctrl"}, {"LeftShift", "Shift"},
        {"RightShift", "Shift"}, {"LeftAlt", "Alt"},       {"RightAlt", "Alt"},
        {"Backspace", "Bksp"}};
    auto it = short_.find(name);
    return it == short_.end() ? name : it->second;
}

std::string UIKeyHint::PadLabel(const std::string& name) {
    static const std::map<std::string, std::string> short_ = {
        {"DPadUp", "D-Up"},       {"DPadDown", "D-Down"}, {"DPadLeft", "D-Left"},
        {"DPadRight", "D-Right"}, {"LeftShoulder", "LB"}, {"RightShoulder", "RB"},
        {"LeftStick", "LS"},      {"RightStick", "RS"}};
    auto it = short_.find(name);
    return it == short_.end() ? name : it->second;
}

std::string UIKeyHint::Text() const {
    const UIKeyBinding* b = binding.get();
    std::string key = keyText, pad = padText;
    // The binding is asked only when the override text is empty, and only its first entry counts:
    // keys "Escape" and "Tab" with an empty keyText print "Esc".
    if (key.empty() && b && !b->keys.empty()) key = KeyLabel(b->keys.front());
    if (pad.empty() && b && !b->gamepadButtons.empty()) pad = PadLabel(b->gamepadButtons.front());
    if (UIInputDevice::Last() == UIInputDevice::Device::Pad && !pad.empty()) return pad;
    // Each side stands in for the other when it has no name, so the result is empty only when both
    // are.
    return key.empty() ? pad : key;
}

void UIKeyHint::Update() {
    UIText* l = label.get();
    if (!l) return;
    const auto platform = engine::Application::platform();
    const bool desktop =
        platform != engine::PlatformKind::iOS && platform != engine::PlatformKind::Android;
    const UIPressable* b = button.get();
    // With no button set, the platform alone decides.
    const bool wanted = desktop && (!b || (b->show() && !b->disable()));
    if (l->show() != wanted) l->setShow(wanted);
    if (!wanted) return;
    const std::string text = Text();
    if (l->text() != text) l->setText(text);
    const UIKeyBinding* kb = binding.get();
    l->setAlpha(kb && kb->holding() ? usedAlpha : restAlpha);
}

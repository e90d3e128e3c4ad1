// The key or game-controller button that presses a control, printed small in a corner of its
// picture on the desktop ("Space", "Esc", "A"): the controller's name while a controller was the
// last device used, else the key's. Faint at rest, full while its binding holds the control, and
// shown only while the control is shown and enabled. Phones and tablets show none.
//
// The names come from the control's key binding (its first key and first pad button), unless
// keyText or padText give them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "text/UIText.h"
#include "ui/UIKeyBinding.h"
#include "ui/UIPressable.h"

#include <string>

class UIKeyHint : public engine::Behaviour {
    SKY_COMPONENT(UIKeyHint, engine::Behaviour)

    engine::Ref<UIText> label;
    engine::Ref<UIPressable> button; // whose showing and enabling the hint follows
    engine::Ref<UIKeyBinding> binding;
    std::string keyText;
    std::string padText;
    float restAlpha = 0.45f;
    float usedAlpha = 1;

    // What the hint prints for a key or pad-button name of a binding ("Return" -> "Enter").
    static std::string KeyLabel(const std::string& name);
    static std::string PadLabel(const std::string& name);
    // The hint's text for the device used last; empty when it has nothing to name.
    std::string Text() const;

    void Update() override;
};

// The HUD's score line: the score padded with zeros to numbers + 1 digits ("00120" with the
// default 4), and a short flash after every change that fades from highlightColor back to
// defaultColor over animationDelay seconds of physics steps. A score wider than the padding is
// shown whole.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "text/UIText.h"
#include "ui/UIController.h"
#include "ui/UIView.h"

#include <string>

class InfoBar : public UIController {
    SKY_COMPONENT(InfoBar, UIController)

public:
    engine::Ref<UIView> iconView; // the reel beside the digits; never touched here
    engine::Ref<UIText> textLabel;
    engine::Color defaultColor{1, 1, 1, 1};
    engine::Color highlightColor{1, 1, 1, 1};
    int numbers = 4;
    float animationDelay = 0.25f; // seconds
    float timer = 0;              // what is left of the running flash
    float time = 0;               // the running flash's length

    void setText(const std::string& value);
    void SetScore(int value);
    // A flash of deltaTime seconds from highlightColor.
    void SetHighlight(float deltaTime);
    void Clear() { setText(""); }

    // The zeros and the value, as SetScore shows them.
    static std::string Format(int value, int numbers);

    void FixedUpdate() override;
};

// A button look of three state pictures (0 Normal, 1 Pressed, 2 Disabled) and an icon drawn
// over them except when disabled; it can blink through an animation clip.
#pragma once

#include "ui/UIAnimationClip.h"
#include "ui/UIDefaultButtonView.h"
#include "ui/UIView.h"

class UIIconButtonView : public UIDefaultButtonView {
    SKY_COMPONENT(UIIconButtonView, UIDefaultButtonView)

    static constexpr int STATES = 3;

    engine::Ref<UIView> icon;
    engine::Ref<UIAnimationClip> blinkAnimation;

    // Pauses (true) or resumes a playing blink, then the pressed or normal picture.
    void Press(bool value) override;
    void Show(bool value) override;
    // Selection has no picture here.
    void Select(bool) override {}
    void Blink(bool value) override;
    void SetState(int value) override;
};

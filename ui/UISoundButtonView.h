// The sound switch's look: one picture for on, one for off. SetState switches them whether or
// not the view is visible.
#pragma once

#include "ui/UIButtonView.h"
#include "ui/UIView.h"

class UISoundButtonView : public UIButtonView {
    SKY_COMPONENT(UISoundButtonView, UIButtonView)

    engine::Ref<UIView> onStateView;
    engine::Ref<UIView> offStateView;
    bool onState = false;

    void SetState(bool on);
    void Show(bool value) override;
};

#include "ui/UIIconButtonView.h"

SKY_REFLECT(UIIconButtonView) {
    r.Field("icon", &UIIconButtonView::icon);
    r.Field("blinkAnimation", &UIIconButtonView::blinkAnimation);
    r.Validator([](const UIIconButtonView& v, std::vector<std::string>& problems) {
        if (!v.icon) problems.push_back("icon: an icon button view needs its icon");
    });
}

void UIIconButtonView::Press(bool value) {
    UIAnimationClip* blink = blinkAnimation.get();
    if (blink && blink->isPlaying) blink->Pause(value);
    SetState(value ? Pressed : Normal);
}

void UIIconButtonView::Show(bool value) {
    UIDefaultButtonView::Show(value);
    if (!value)
        if (UIView* i = icon.get()) i->setShow(false);
}

void UIIconButtonView::Blink(bool value) {
    UIAnimationClip* blink = blinkAnimation.get();
    if (!blink) return;
    if (value)
        blink->Play();
    else
        blink->Stop();
}

void UIIconButtonView::SetState(int value) {
    UIDefaultButtonView::SetState(value);
    if (visible)
        if (UIView* i = icon.get()) i->setShow(value != Disabled);
}

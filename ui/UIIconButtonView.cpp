/*
 * Adds an icon and an optional blink clip to the state pictures, keeping the icon in step through
 * the overridden SetState.
 */
#include "ui/UIIconButtonView.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIIconButtonView) {
    SKY_FIELD(icon).Required("an icon button view needs its icon");
    SKY_FIELD(blinkAnimation);
}

void UIIconButtonView::Press(bool value) {
    UIAnimationClip* blink = blinkAnimation.get();
    if (blink && blink->isPlaying) blink->Pause(value);
    SetState(value ? Pressed : Normal);
}

void UIIconButtonView::Show(bool value) {
    UIDefaultButtonView::Show(value);
    // Only hiding needs a step here: for true, the base calls the virtual SetState, which sets the
    // icon as well.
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

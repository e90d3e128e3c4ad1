/*
 * Keeps two pictures opposite to each other according to onState.
 */
#include "ui/UISoundButtonView.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UISoundButtonView) {
    SKY_FIELD(onStateView).Required("the sound view needs its on picture");
    SKY_FIELD(offStateView).Required("the sound view needs its off picture");
    SKY_FIELD(onState);
}

void UISoundButtonView::SetState(bool on) {
    onState = on;
    if (UIView* v = onStateView.get()) v->setShow(on);
    if (UIView* v = offStateView.get()) v->setShow(!on);
}

// Reads onState without changing it, so hiding and showing again restores the same picture; with
// value false both are hidden.
void UISoundButtonView::Show(bool value) {
    if (UIView* v = onStateView.get()) v->setShow(value && onState);
    if (UIView* v = offStateView.get()) v->setShow(value && !onState);
}

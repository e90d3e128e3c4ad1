#include "screens/UIMissionButtonView.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIMissionButtonView) {
    SKY_FIELD(normal).Required("the button's frame at rest");
    SKY_FIELD(pressed);
    SKY_FIELD(text).Required("the mission's number");
    SKY_FIELD(locker);
    SKY_FIELD(medals);
}

namespace {
void ShowIf(UIElement* e, bool value) {
    if (e) e->setShow(value);
}
} // namespace

void UIMissionButtonView::setMedalCount(int count) {
    for (size_t i = 0; i < medals.size(); ++i)
        if (UIToggle* t = medals[i].get()) t->SetSelect(static_cast<int>(i) < count);
}

void UIMissionButtonView::setTitle(const std::string& title) {
    if (UIText* t = text.get()) t->setText(title);
}

void UIMissionButtonView::Show(bool value) {
    isShown = value;
    ShowIf(normal.get(), value && !isPressed);
    ShowIf(pressed.get(), value && isPressed);
    ShowIf(text.get(), value && !isDisable);
    ShowIf(locker.get(), value && isDisable);
    // The slots follow the padlock rule of Disable, so a closed mission never shows medal
    // slots under its padlock, whichever of the two calls comes last.
    for (auto& m : medals)
        ShowIf(m.get(), value && !isDisable);
}

void UIMissionButtonView::Disable(bool value) {
    isDisable = value;
    // Only a shown button changes what is drawn: a hidden one keeps everything hidden and
    // takes the new state when it is shown.
    if (!isShown) return;
    for (auto& m : medals)
        ShowIf(m.get(), !value);
    ShowIf(text.get(), !value);
    ShowIf(locker.get(), value);
}

void UIMissionButtonView::SetPress(bool press) {
    isPressed = press;
    ShowIf(normal.get(), !press);
    ShowIf(pressed.get(), press);
}

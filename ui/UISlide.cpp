/*
 * Keeps the chosen index apart from visibility, so a slide picked while hidden appears on the next
 * show.
 */
#include "ui/UISlide.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UISlide) {
    SKY_FIELD(slides);
    SKY_FIELD(slideIndex);
}

void UISlide::SetSlide(int index) {
    const bool shown = show();
    // An index that matches no slide hides them all.
    for (size_t i = 0; i < slides.size(); ++i)
        if (UIElement* e = slides[i].get()) e->setShow(shown && static_cast<int>(i) == index);
    slideIndex = index;
}

void UISlide::SetVisible(bool value) {
    if (value)
        SetSlide(slideIndex);
    else
        Hide();
}

void UISlide::Hide() {
    for (auto& ref : slides)
        if (UIElement* e = ref.get()) e->setShow(false);
}

void UISlide::setShow(bool value) {
    // Must come first: SetSlide reads show().
    UIElement::setShow(value);
    SetVisible(value);
}

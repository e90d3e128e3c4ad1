/*
 * Passes text, colour and alpha between a UI element and the UITextRenderer on its object. The
 * only state here is the reference to that renderer, which textRenderer fills on first use.
 */
#include "text/UIText.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIText) {}

UITextRenderer* UIText::textRenderer() {
    if (!textRendererSource) textRendererSource = GetComponent<UITextRenderer>();
    return textRendererSource.get();
}

// Being const, this cannot fill textRendererSource; until another method has done so, it searches
// at each call.
std::string UIText::text() const {
    UITextRenderer* r =
        textRendererSource ? textRendererSource.get() : GetComponent<UITextRenderer>();
    return r ? r->text() : std::string();
}

void UIText::setText(const std::string& value) {
    if (UITextRenderer* r = textRenderer()) r->setText(value);
}

engine::Color UIText::color() {
    UITextRenderer* r = textRenderer();
    return r ? r->color() : engine::Color{1, 1, 1, 1};
}

void UIText::setColor(engine::Color value) {
    if (UITextRenderer* r = textRenderer()) r->setColor(value);
}

float UIText::alpha() {
    UITextRenderer* r = textRenderer();
    return r ? r->alpha() : 1.0f;
}

void UIText::setAlpha(float value) {
    if (UITextRenderer* r = textRenderer()) r->setAlpha(value);
}

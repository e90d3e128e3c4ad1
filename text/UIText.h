// The UI element of a label: screens, dialogs and the HUD set its text, colour and alpha, and
// the text renderer on the same object redraws. Showing and hiding move the object between the
// UI layers like any element.
#pragma once

#include "text/UITextRenderer.h"
#include "ui/UIElement.h"
#include "ui/UITextLabel.h"

class UIText : public UIElement, public UITextLabel {
    SKY_COMPONENT(UIText, UIElement)

    // The renderer on the same object, looked up once; null when there is none.
    UITextRenderer* textRenderer();

    // Empty without a renderer; writing without one does nothing.
    std::string text() const override;
    void setText(const std::string& value) override;
    // White and 1 without a renderer. Writing an equal value does nothing.
    engine::Color color();
    void setColor(engine::Color value);
    float alpha();
    void setAlpha(float value);

private:
    engine::Ref<UITextRenderer> textRendererSource;
};

/*
 * Writes one player's row into its labels and icon, skipping whichever references are empty.
 */
#include "ui/UIPlayerStatus.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/Renderer.h"

SKY_REFLECT(UIPlayerStatus) {
    SKY_FIELD(icon);
    SKY_FIELD(nameLabel);
    SKY_FIELD(scoreLabel);
    SKY_FIELD(numberLabel);
}

void UIPlayerStatus::setDisable(bool value) {
    // Works on the renderers, not on the labels' shown state, so text set while disabled appears
    // once they are enabled.
    for (UIText* label : {nameLabel.get(), scoreLabel.get(), numberLabel.get()})
        if (label)
            if (auto* r = label->GetComponent<engine::Renderer>()) r->setEnabled(!value);
    // One-way: enabling the row again does not bring the highlight back.
    if (value) setHiglight(false);
}

void UIPlayerStatus::setHiglight(bool value) {
    if (UIToggle* t = icon.get()) t->SetSelect(value);
}

void UIPlayerStatus::setNickname(const std::string& text) {
    if (UIText* t = nameLabel.get()) t->setText(text);
}

void UIPlayerStatus::setScore(int value) {
    if (UIText* t = scoreLabel.get()) t->setText(std::to_string(value));
}

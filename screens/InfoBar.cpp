/*
 * Formats the score with leading zeros and runs the highlight flash, which SetScore starts and
 * FixedUpdate fades out.
 */
#include "screens/InfoBar.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <cmath>

SKY_REFLECT(InfoBar) {
    SKY_FIELD(iconView);
    SKY_FIELD(textLabel).Required("the score line needs its label");
    SKY_FIELD(defaultColor);
    SKY_FIELD(highlightColor);
    SKY_FIELD(numbers);
    SKY_FIELD(animationDelay);
}

std::string InfoBar::Format(int value, int numbers) {
    std::string zeros;
    // Compared as a float, as the padding rule is written: 10^p for p = numbers .. 1.
    for (int p = numbers; p >= 1; --p) {
        // With numbers = 4, the value 120 is below 10000 and 1000, which adds two zeros, then
        // reaches 100 and stops: "00120". A value of 0 gets all four zeros and its own digit.
        if (static_cast<float>(value) >= std::pow(10.0f, static_cast<float>(p))) break;
        zeros += "0";
    }
    return zeros + std::to_string(value);
}

void InfoBar::setText(const std::string& value) {
    if (UIText* label = textLabel.get()) label->setText(value);
}

void InfoBar::SetScore(int value) {
    setText(Format(value, numbers));
    SetHighlight(animationDelay);
}

void InfoBar::SetHighlight(float deltaTime) {
    timer = deltaTime;
    time = deltaTime;
    if (UIText* label = textLabel.get()) label->setColor(highlightColor);
}

void InfoBar::FixedUpdate() {
    if (timer <= 0) return;
    timer -= engine::Time::deltaTime();
    // The share of the flash already past: with time 0.25 and timer 0.125 left, t is 0.5, halfway
    // between the colors.
    const float t = time > 0 ? 1 - timer / time : 1;
    if (UIText* label = textLabel.get())
        label->setColor(engine::math::Lerp(highlightColor, defaultColor, t));
}

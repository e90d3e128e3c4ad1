/*
 * Sets a text's alpha from the real-time clock while playing. No phase is kept, so Play joins the
 * wave wherever the clock has it.
 */
#include "ui/UIAlphaBlinkAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(UIAlphaBlinkAnimation) {
    SKY_FIELD(text);
    SKY_FIELD(alpha);
    SKY_FIELD(speed);
    SKY_FIELD(playAtStart);
}

void UIAlphaBlinkAnimation::Start() {
    if (playAtStart) Play();
}

void UIAlphaBlinkAnimation::Play() {
    isPlaying = true;
}

void UIAlphaBlinkAnimation::Stop() {
    isPlaying = false;
    if (UIText* t = text.get()) t->setAlpha(1);
}

float UIAlphaBlinkAnimation::AlphaAt(float t) const {
    // A zero-length wave would divide by zero inside the ping-pong: hold the low end instead.
    if (alpha.max <= 0) return alpha.min;
    // With alpha (0.3, 0.7) and speed 1, t = 1.0 folds back to 0.4 and gives 0.7.
    return alpha.min + engine::math::PingPong(t * speed, alpha.max);
}

void UIAlphaBlinkAnimation::Update() {
    UIText* t = text.get();
    if (!isPlaying || !t || !t->show()) return;
    t->setAlpha(AlphaAt(engine::Time::realtimeSinceStartup()));
}

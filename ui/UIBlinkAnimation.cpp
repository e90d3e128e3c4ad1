#include "ui/UIBlinkAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(UIBlinkAnimation) {
    SKY_FIELD(element);
    SKY_FIELD(highlight);
    SKY_FIELD(blinkDelay);
    SKY_FIELD(playAtStart);
}

void UIBlinkAnimation::Start() {
    if (playAtStart) Play();
}

void UIBlinkAnimation::Play() {
    isPlaying = true;
    lastTime = engine::Time::realtimeSinceStartup();
    timer = 0;
}

void UIBlinkAnimation::Stop() {
    isPlaying = false;
    if (UIElement* h = highlight.get()) h->setShow(false);
}

void UIBlinkAnimation::Update() {
    if (pause || !isPlaying) return;
    UIElement* e = element.get();
    if (e && !e->show()) {
        // The light goes out with what it points at: a ring left lit over a hidden button
        // would stay on over the next screen.
        if (UIElement* h = highlight.get(); h && h->show()) h->setShow(false);
        return;
    }
    const float now = engine::Time::realtimeSinceStartup();
    timer += now - lastTime;
    lastTime = now;
    if (timer > blinkDelay) {
        timer = 0;
        if (UIElement* h = highlight.get()) h->setShow(!h->show());
    }
}

/*
 * Fades a sprite between two colours on fixed steps. Play shows it in firstColor and zeroes timer;
 * FixedUpdate advances timer and recolours the sprite until timer passes time, then either
 * restarts the fade or calls Stop, which hides it.
 */
#include "world/SpriteColorAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(SpriteColorAnimation) {
    SKY_FIELD(firstColor);
    SKY_FIELD(secondColor);
    SKY_FIELD(time);
    SKY_FIELD(loop);
    SKY_FIELD(playAtStart);
    r.Method("Play", &SpriteColorAnimation::Play);
    r.Method("Stop", &SpriteColorAnimation::Stop);
    r.Validator([](const SpriteColorAnimation& a, std::vector<std::string>& problems) {
        if (!a.sprite.get()) problems.push_back("sprite: the animation has no sprite to colour");
    });
}

void SpriteColorAnimation::Start() {
    if (playAtStart)
        Play();
    else
        Stop();
}

void SpriteColorAnimation::Play() {
    playing = true;
    timer = 0;
    if (Sprite* s = sprite.get()) {
        s->SetVisibility(true);
        s->SetColor(firstColor);
    }
}

void SpriteColorAnimation::Stop() {
    if (Sprite* s = sprite.get()) s->SetVisibility(false);
    playing = false;
}

void SpriteColorAnimation::FixedUpdate() {
    if (!playing) return;
    // Equality counts as running, so a time of 0 still gets one step, which shows secondColor
    // before the fade stops or loops.
    if (timer <= time) {
        timer += engine::Time::deltaTime();
        // A zero time shows the second colour at once rather than dividing by zero.
        float t = time > 0 ? timer / time : 1;
        if (Sprite* s = sprite.get()) s->SetColor(engine::math::Lerp(firstColor, secondColor, t));
    } else if (loop) {
        // This step leaves the colour alone; the next one sets it back near firstColor.
        timer = 0;
    } else {
        Stop();
    }
}

/*
 * Animates an overlay by moving two texture offsets of its material: the lines sway on a sine
 * while they scroll, and the dust jumps to random places. Steps are differences of real time
 * carried in lastTime, so Start must set it before the first Update.
 */
#include "world/NoiseEffect.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>

SKY_REFLECT(NoiseEffect) {
    SKY_FIELD(material).Required("the overlay has no material to move");
    SKY_FIELD(lineSpeed);
    SKY_FIELD(lineVibrationRange);
    SKY_FIELD(lineVibrationSpeed);
    SKY_FIELD(dustUpdateSpeed);
}

void NoiseEffect::Start() {
    lastTime = engine::Time::realtimeSinceStartup();
    // No jumps at all rather than a division by zero.
    dustUpdateDelay = dustUpdateSpeed > 0 ? 1 / dustUpdateSpeed : INFINITY;
    currentLineVibrationRange = lineVibrationRange.cosmeticRandom();
}

// Its draws are cosmetic (run on real time, they would make a seeded game depend on the clock).
void NoiseEffect::Update() {
    float now = engine::Time::realtimeSinceStartup();
    float dt = now - lastTime;
    lastTime = now;
    timer += dt;
    if (timer > RANGE_UPDATE_DELAY) {
        timer = 0;
        currentLineVibrationRange = lineVibrationRange.cosmeticRandom();
    }
    // x is computed afresh from the clock, while y accumulates: at lineSpeed 0.5 a frame of 0.02 s
    // adds 0.01.
    lineOffset = {currentLineVibrationRange * std::sin(now * lineVibrationSpeed),
                  lineOffset.y + dt * lineSpeed};
    if (material) material->SetTextureOffset(LINE_TEXTURE, lineOffset);
    dustUpdateTimer += dt;
    // A dustUpdateSpeed of 20 gives a delay of 0.05 s. The timer restarts from zero without
    // keeping the excess, so there is at most one jump per frame.
    if (dustUpdateTimer > dustUpdateDelay) {
        dustUpdateTimer = 0;
        if (material)
            material->SetTextureOffset(DUST_TEXTURE, engine::Random::CosmeticInsideUnitCircle());
    }
}

void NoiseEffect::OnApplicationPause(bool paused) {
    // Real time runs on during a pause; without this the whole pause would arrive as one dt and
    // make the lines leap.
    if (!paused) lastTime = engine::Time::realtimeSinceStartup();
}

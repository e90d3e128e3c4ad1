/*
 * Draws random values from a min/max pair, clamps to it and interpolates across it. Only the timed
 * Lerp changes the object, through the timer it keeps between calls.
 */
#include "core/Interval.h"

#include "core/Utils.h"
#include "engine/core/Random.h"

float Interval::random() const {
    return engine::Random::Range(min, max);
}

float Interval::cosmeticRandom() const {
    return engine::Random::CosmeticRange(min, max);
}

float Interval::Clamp(float value) const {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Interval::Lerp(float t) const {
    return Utils::Lerp(min, max, t);
}

float Interval::Lerp(float delta, float delay, int direction) {
    if (direction > 0)
        timer += delta;
    else
        timer -= delta;
    // Tested before the lower end, so a zero delay with timer at 0 returns max.
    if (timer >= delay) {
        timer = delay;
        return max;
    }
    if (timer <= 0) {
        timer = 0;
        return min;
    }
    // Here 0 < timer < delay, so delay > 0.
    return Utils::Lerp(min, max, timer / delay);
}

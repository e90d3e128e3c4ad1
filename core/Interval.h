// A min/max pair for tuning ranges (speeds, delays, heights), read from scene data as
// {"min": .., "max": ..}.
#pragma once

#include "engine/core/Reflection.h"

class Interval {
public:
    float min = 0;
    float max = 0;

    Interval() = default;
    Interval(float min, float max) : min(min), max(max) {}

    // Uniform in [min, max], both ends included; advances the engine's random source.
    float random() const;
    // The same from the cosmetic stream: for what only changes the picture or the sound.
    float cosmeticRandom() const;
    bool Contain(float value) const { return min <= value && value <= max; }
    // Below min gives min, above max gives max (tested in that order, so reversed bounds never
    // reach undefined behaviour).
    float Clamp(float value) const;
    float Lerp(float t) const;
    // Moves a private progress timer by delta (up while direction > 0, down otherwise) within
    // [0, delay] and returns the matching point of the range: called every frame with the frame
    // time, the value travels from min to max in delay seconds and back when direction turns.
    float Lerp(float delta, float delay, int direction);

    static void Reflect(engine::StructReflector<Interval>& r) {
        SKY_FIELD(min);
        SKY_FIELD(max);
    }

private:
    float timer = 0; // runtime progress, not scene data: a copy starts at 0
};

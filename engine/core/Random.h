// The engine-wide random source.
//
// One generator for the whole game, so that a seed fixes a whole run (the headless
// integration tests rely on it). The algorithm is PCG32 (PCG-XSH-RR: 64-bit LCG state, 32-bit
// output, O'Neill 2014), written out here rather than taken from <random>, whose distributions
// differ between standard libraries: the same seed gives the same numbers on every machine.
// Every draw advances the generator, including ones whose result is fixed (Range(5, 5)).
// Main thread only, like the rest of the engine.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class Random {
public:
    // Restarts the sequence. The one-argument form uses the engine's fixed stream.
    static void Seed(uint64_t seed);
    static void Seed(uint64_t seed, uint64_t stream);

    // The raw 32-bit output k; advances the generator.
    static uint32_t NextBits();
    // (k >> 8) / (2^24 - 1): a float in [0, 1], both ends produced.
    static float Value();
    // min + (max - min) * Value(): both ends included; reversed bounds give [max, min].
    static float Range(float min, float max);
    // min + floor((k >> 8) / 2^24 * (max - min)): min <= result < max; max <= min gives min.
    static int Range(int min, int max);
    // Uniform by area / volume: points drawn in the square / cube until inside.
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    // Uniformly distributed over all orientations.
    static Quat Rotation();

    // A second generator, for choices that must not change the course of the game: which bang
    // an explosion plays, where an engine's pitch wanders. Drawing from it leaves the main
    // sequence alone, so a sound added or taken away never changes a seeded run. Both Seed
    // forms seed it too, from the same seed on a stream of its own; same mappings as above.
    static float CosmeticValue();
    static float CosmeticRange(float min, float max);
    static int CosmeticRange(int min, int max);
    static Vec2 CosmeticInsideUnitCircle();

    // The mappings from one raw output, exposed so tests can force the extreme outputs.
    static float ValueFromBits(uint32_t k);
    static int RangeFromBits(uint32_t k, int min, int max);
};

} // namespace engine

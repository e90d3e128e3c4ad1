// Sound synthesis for the game's effects, engine loops and two short themes, from small recipes:
// oscillators, seeded noise, biquad filters and envelopes. Everything is deterministic.
//
// What every sound keeps to:
// - mono, 44.1 kHz;
// - band-limited: oscillators are sums of their partials below kTopHz, noise is filtered below
//   it before use, and every later step is a filter or a slow gain, so nothing folds back;
// - no DC offset (a loop has its mean taken out, a one-shot is high-passed and its remaining
//   offset taken out under a smooth bump that is zero at its ends);
// - one-shots fade in and out over a few milliseconds, loops are built from periodic parts so
//   their end runs straight into their start;
// - a loudness set by its kind (TargetLoudness), not one peak for all, with every sample below
//   kCeiling (a gentle limiter takes the few crests that would pass it).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
// −1 dBFS: no sample goes above it.
constexpr float kCeiling = 0.891251f;
// Oscillator partials stop here (tapering off from 0.8 of it), noise is filtered below it.
constexpr double kTopHz = 18000;

// What a sound is for decides how loud it is: interface sounds clearly below weapons, weapons
// below explosions, engines and the ambience a bed beneath them, themes at the level of an
// explosion.
enum class Kind { Ui, Weapon, Explosion, Engine, Ambient, Cue, Theme };

// K-weighted loudness of the loudest 100 ms (see SoundStats.h), in dB.
double TargetLoudness(Kind kind);
const char* KindName(Kind kind);

struct Sound {
    std::vector<float> samples; // within ±kCeiling
    bool loop = false;
    double seconds() const { return static_cast<double>(samples.size()) / kRate; }
};

struct SoundEntry {
    std::string name;
    Kind kind;
    // The recipe: shaped and faded, not yet levelled.
    std::function<Sound()> render;
};

// Every sound, in a fixed order.
const std::vector<SoundEntry>& AllSounds();

// The finished sound: its recipe rendered and brought to its kind's loudness. Throws
// std::invalid_argument for a name not in AllSounds().
Sound BuildSound(const std::string& name);
Sound BuildSound(const SoundEntry& entry);

// Rounds to 16-bit samples.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

// Writes <dir>/<name>.wav (16-bit PCM, mono, 44.1 kHz), creating dir. Throws std::runtime_error
// when the file can't be written.
void WriteWav(const Sound& sound, const std::filesystem::path& dir, const std::string& name);

} // namespace soundgen

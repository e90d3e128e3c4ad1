// Sound synthesis for the game's effects, engine loops and two short themes, from small recipes:
// oscillators, seeded noise, biquad filters and envelopes. Everything is deterministic. Sounds are
// mono at 44.1 kHz, normalised to a −1 dBFS peak; one-shots fade in and out over a few
// milliseconds, loops are built from periodic parts so their end runs straight into their start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
// −1 dBFS.
constexpr float kPeak = 0.891251f;

struct Sound {
    std::vector<float> samples; // in [−kPeak, kPeak]
    bool loop = false;
    double seconds() const { return static_cast<double>(samples.size()) / kRate; }
};

struct SoundEntry {
    std::string name;
    std::function<Sound()> build;
};

// Every sound, in a fixed order.
const std::vector<SoundEntry>& AllSounds();

// Throws std::invalid_argument for a name not in AllSounds().
Sound BuildSound(const std::string& name);

// Rounds to 16-bit samples.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

// Writes <dir>/<name>.wav (16-bit PCM, mono, 44.1 kHz), creating dir. Throws std::runtime_error
// when the file can't be written.
void WriteWav(const Sound& sound, const std::filesystem::path& dir, const std::string& name);

} // namespace soundgen

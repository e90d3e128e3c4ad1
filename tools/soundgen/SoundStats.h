// Measurements of a rendered sound, for the generator's checks and its --stats table: level,
// offset, the peak, loudness as heard, and how much energy sits where a band-limited render has
// none. Loudness is K-weighted (a high-pass below 40 Hz and a +4 dB shelf above 1.5 kHz, the
// usual broadcast weighting) mean square over the loudest 100 ms, in dB below full scale with
// the usual −0.691 offset: a full-scale 1 kHz sine reads about −3.
#pragma once

#include "tools/soundgen/Synth.h"

#include <string>
#include <vector>

namespace soundgen {

struct SoundStats {
    double seconds = 0;
    double peak = 0;     // largest |sample|, full scale 1
    int peakCount = 0;   // samples exactly at ±peak: 1 for a clean crest, many when flat-topped
    int peakRun = 0;     // longest run of consecutive samples at ±peak: a flat (clipped) top
    double rms = 0;      // over the whole sound
    double dc = 0;       // mean sample
    double loudness = 0; // dB, loudest 100 ms, K-weighted
    double aboveAir = 0; // share of the energy above kAirHz
};

// Frequencies above this carry nothing in a band-limited render: every oscillator stops short
// of it and every noise source is filtered below it.
constexpr double kAirHz = 20000;

SoundStats Measure(const Sound& sound);

// K-weighted loudness of the loudest `window` seconds (a shorter sound counts as padded with
// silence to the window), in dB.
double Loudness(const std::vector<float>& samples, double window = 0.1);

// Share of the energy above `hz`, from Hann-windowed 4096-point spectra hopping by 1024.
double EnergyShareAbove(const std::vector<float>& samples, double hz);

// Power spectrum of `samples` from `from` (a Hann-windowed FFT of `size`, a power of two):
// size / 2 + 1 bins, bin k at k × kRate / size Hz.
std::vector<double> PowerSpectrum(const std::vector<float>& samples, int from, int size);

double ToDb(double amplitude);

} // namespace soundgen

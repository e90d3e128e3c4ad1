/*
 * Measures a finished sound: level, offset, samples at the peak, loudness and high-frequency
 * energy. Measure gathers the plain statistics straight from the samples, then calls Loudness,
 * which filters them and takes the loudest window, and EnergyShareAbove, which sums overlapping
 * power spectra. Nothing is kept between calls, and silence yields fixed values instead of a
 * logarithm or division of zero.
 */
#include "tools/soundgen/SoundStats.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// In place, iterative radix 2; a.size() a power of two.
void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Bit-reversal reordering: j is i with its bits mirrored, advanced by carrying from the top
    // bit down. For n = 8, i = 1, 2, 3 gives j = 4, 2, 6.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Swapping only when i < j moves each pair once; a second swap would undo it.
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass merges pairs of transforms of len / 2 into one of len, so the shorter ones must be
    // complete first.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * kPi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

// Second-order filter with coefficients already divided by a0. It remembers the last two inputs
// and outputs, so each signal needs a fresh instance, fed in sample order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the K weighting, designed for kRate from their analogue prototypes.
std::vector<double> KWeighted(const std::vector<float>& samples) {
    // The tangent prewarps the corner frequency so that it stays in place after the bilinear
    // transform.
    double k = std::tan(kPi * 1681.974450955533 / kRate);
    const double q1 = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q1 + k * k;
    // The shelf has unity gain at DC and rises to vh, about 4 dB, at the top.
    Biquad shelf{(vh + vb * k / q1 + k * k) / a0, 2 * (k * k - vh) / a0,
                 (vh - vb * k / q1 + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q1 + k * k) / a0};
    k = std::tan(kPi * 38.13547087602444 / kRate);
    const double q2 = 0.5003270373238773;
    a0 = 1 + k / q2 + k * k;
    // The numerator 1, -2, 1 sums to zero, so a constant offset adds no loudness once the filter
    // settles. It is deliberately not divided by a0.
    Biquad high{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
    std::vector<double> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = high(shelf(samples[i]));
    return out;
}

} // namespace

double ToDb(double amplitude) {
    // -200 stands for minus infinity; full scale 1.0 gives 0 dB and 0.5 gives about -6.02.
    return amplitude > 0 ? 20 * std::log10(amplitude) : -200;
}

double Loudness(const std::vector<float>& samples, double window) {
    const std::vector<double> k = KWeighted(samples);
    const size_t w = static_cast<size_t>(window * kRate);
    const size_t hop = std::max<size_t>(1, w / 10);
    double best = 0;
    // The start == 0 test lets a sound shorter than the window still get one pass.
    for (size_t start = 0; start == 0 || start + w <= k.size(); start += hop) {
        double e = 0;
        for (size_t i = start; i < std::min(k.size(), start + w); ++i)
            e += k[i] * k[i];
        // Dividing by w even for a short sound counts the remainder as silence: filling half the
        // window reads about 3 dB lower.
        best = std::max(best, e / static_cast<double>(w));
        if (start + w >= k.size()) break;
    }
    // best is a mean square, hence 10 and not 20; -0.691 is the BS.1770 offset.
    return best > 0 ? -0.691 + 10 * std::log10(best) : -200;
}

// Hann-windowed, unnormalised power of one frame. from may be negative or run past the end, where
// samples read as zero; size must be a power of two for Fft.
std::vector<double> PowerSpectrum(const std::vector<float>& samples, int from, int size) {
    std::vector<std::complex<double>> a(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        const long at = static_cast<long>(from) + i;
        const double x = at >= 0 && static_cast<size_t>(at) < samples.size()
                             ? samples[static_cast<size_t>(at)]
                             : 0.0;
        a[static_cast<size_t>(i)] = x * (0.5 - 0.5 * std::cos(2 * kPi * i / size));
    }
    Fft(a);
    // Real input has a mirrored spectrum, so bins 0 to size / 2 hold all of it.
    std::vector<double> p(static_cast<size_t>(size / 2 + 1));
    for (size_t k = 0; k < p.size(); ++k)
        p[k] = std::norm(a[k]);
    return p;
}

double EnergyShareAbove(const std::vector<float>& samples, double hz) {
    constexpr int size = 4096, hop = 1024;
    // Rounds up to the first bin at or above hz: at a 48000 rate, 20000 Hz falls at 1706.67, so
    // bin 1707.
    const size_t cut = static_cast<size_t>(std::ceil(hz * size / kRate));
    double above = 0, total = 0;
    // Starting 3072 before the sound puts every sample in four frames, whose squared Hann weights
    // add up to a constant, so the edges count as much as the middle.
    for (int from = -size + hop; from < static_cast<int>(samples.size()); from += hop) {
        const std::vector<double> p = PowerSpectrum(samples, from, size);
        for (size_t k = 0; k < p.size(); ++k) {
            total += p[k];
            if (k >= cut) above += p[k];
        }
    }
    return total > 0 ? above / total : 0;
}

SoundStats Measure(const Sound& sound) {
    const std::vector<float>& x = sound.samples;
    SoundStats s;
    s.seconds = sound.seconds();
    double sum = 0, squares = 0;
    for (float v : x) {
        s.peak = std::max(s.peak, static_cast<double>(std::abs(v)));
        sum += v;
        squares += static_cast<double>(v) * v;
    }
    // Needs the final peak, hence a second pass. Exact comparison works because the peak is itself
    // one of these converted values.
    for (float v : x)
        if (static_cast<double>(std::abs(v)) == s.peak) ++s.peakCount;
    if (!x.empty()) {
        s.dc = sum / static_cast<double>(x.size());
        s.rms = std::sqrt(squares / static_cast<double>(x.size()));
    }
    // Longest unbroken stretch at the peak, either sign: 0.5, -0.5, 0.2, 0.5 has a count of 3 but
    // a run of 2.
    for (size_t i = 0, run = 0; i < x.size(); ++i) {
        run = static_cast<double>(std::abs(x[i])) == s.peak ? run + 1 : 0;
        s.peakRun = std::max(s.peakRun, static_cast<int>(run));
    }
    s.loudness = Loudness(x);
    s.aboveAir = EnergyShareAbove(x, kAirHz);
    return s;
}

} // namespace soundgen

#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace soundgen {

namespace {

using Buf = std::vector<float>;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

int Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}
double Time(int n) {
    return static_cast<double>(n) / kRate;
}
double Frac(double x) {
    return x - std::floor(x);
}
double Saw(double phase) {
    return 2 * Frac(phase) - 1;
}
double Pulse(double phase, double duty) {
    return Frac(phase) < duty ? 1 : -1;
}
double MidiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// xorshift64*: the same numbers on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    // Uniform in [−1, 1).
    float White() {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        const std::uint64_t r = s_ * 2685821657736338717ull;
        return static_cast<float>(static_cast<double>(r >> 40) / (1 << 23) - 1.0);
    }
    // Uniform in [0, 1).
    float Unit() { return 0.5f * (White() + 1); }

private:
    std::uint64_t s_;
};

enum class Kind { LowPass, HighPass, BandPass };

// Biquad filter (bilinear-transform designs); the band-pass peaks at 0 dB.
class Biquad {
public:
    Biquad(Kind kind, double hz, double q) : kind_(kind), q_(q) { Tune(hz); }
    void Tune(double hz) {
        hz = std::clamp(hz, 10.0, 0.45 * kRate);
        const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q_);
        double b0, b1, b2;
        switch (kind_) {
        case Kind::LowPass:
            b0 = b2 = (1 - c) / 2;
            b1 = 1 - c;
            break;
        case Kind::HighPass:
            b0 = b2 = (1 + c) / 2;
            b1 = -(1 + c);
            break;
        default:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
        }
        const double a0 = 1 + alpha;
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
    }
    float operator()(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return static_cast<float>(y);
    }

private:
    Kind kind_;
    double q_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Buf Filter(Buf b, Kind kind, double hz, double q = 0.7071) {
    Biquad f(kind, hz, q);
    for (float& x : b)
        x = f(x);
    return b;
}

// A filter whose corner glides exponentially from hz0 to hz1 over the buffer.
Buf Sweep(Buf b, Kind kind, double hz0, double hz1, double q = 0.7071) {
    Biquad f(kind, hz0, q);
    for (size_t i = 0; i < b.size(); ++i) {
        if (i % 32 == 0) f.Tune(hz0 * std::pow(hz1 / hz0, static_cast<double>(i) / b.size()));
        b[i] = f(b[i]);
    }
    return b;
}

Buf Noise(int n, std::uint64_t seed) {
    Rng r(seed);
    Buf b(n);
    for (float& x : b)
        x = r.White();
    return b;
}

// Brown (red) noise: leaky integration of white noise, scaled to about unit peak.
Buf Brown(int n, std::uint64_t seed, double leak = 0.995) {
    Buf w = Noise(n, seed), b(n);
    double y = 0;
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<float>(y = leak * y + w[i] * 0.1);
    return b;
}

// Pink noise (a three-pole approximation of the −3 dB/octave slope).
Buf Pink(int n, std::uint64_t seed) {
    Buf w = Noise(n, seed), b(n);
    double p0 = 0, p1 = 0, p2 = 0;
    for (int i = 0; i < n; ++i) {
        p0 = 0.99765 * p0 + w[i] * 0.0990460;
        p1 = 0.96300 * p1 + w[i] * 0.2965164;
        p2 = 0.57000 * p2 + w[i] * 1.0526913;
        b[i] = static_cast<float>((p0 + p1 + p2 + w[i] * 0.1848) * 0.25);
    }
    return b;
}

void Mix(Buf& into, const Buf& b, double gain = 1, int at = 0) {
    for (size_t i = 0; i < b.size() && at + i < into.size(); ++i)
        into[at + i] += static_cast<float>(gain * b[i]);
}

// Envelope e^(−t/tau) after an attack ramp of `attack` seconds.
double Env(double t, double tau, double attack = 0.001) {
    if (t < 0) return 0;
    const double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return a * std::exp(-t / tau);
}

// Linear ramps at both ends, then the peak brought to −1 dBFS.
Sound Finish(Buf b, bool loop, double fadeIn = 0.0015, double fadeOut = 0.01) {
    if (!loop) {
        const int in = std::min<int>(Samples(fadeIn), b.size() / 2);
        const int out = std::min<int>(Samples(fadeOut), b.size() / 2);
        for (int i = 0; i < in; ++i)
            b[i] *= static_cast<float>(i) / in;
        for (int i = 0; i < out; ++i)
            b[b.size() - 1 - i] *= static_cast<float>(i) / out;
    }
    float peak = 0;
    for (float x : b)
        peak = std::max(peak, std::abs(x));
    if (peak > 0)
        for (float& x : b)
            x *= kPeak / peak;
    return Sound{std::move(b), loop};
}

// A loop of `seconds`: the recipe renders two periods of a signal built only from parts that
// repeat with the period; the second period is kept, by which time every filter has settled, so
// the end runs straight into the start.
Sound Loop(double seconds, const std::function<Buf(int period)>& twoPeriods) {
    const int n = Samples(seconds);
    Buf two = twoPeriods(n);
    return Finish(Buf(two.begin() + n, two.begin() + 2 * n), true);
}

// Noise repeating with the period: `n` fresh samples read round twice.
Buf Wrapped(const Buf& period, int length) {
    Buf b(length);
    for (int i = 0; i < length; ++i)
        b[i] = period[i % period.size()];
    return b;
}

// --- engines and other loops ----------------------------------------------------------------

// Saw at f plus a square an octave down, an 11 Hz tremolo, low-passed at 1.2 kHz. f × 2 s and
// the tremolo × 2 s are whole numbers of cycles.
Sound PropEngine(double hz) {
    return Loop(2.0, [hz](int n) {
        Buf b(2 * n);
        for (int i = 0; i < 2 * n; ++i) {
            const double t = Time(i);
            const double tone = 0.6 * Saw(hz * t) + 0.5 * Pulse(hz * 0.5 * t, 0.5);
            b[i] = static_cast<float>(tone * (0.75 + 0.25 * std::sin(kTwoPi * 11 * t)));
        }
        return Filter(Filter(b, Kind::LowPass, 1200), Kind::LowPass, 2400);
    });
}

Sound AirshipEngine() {
    return Loop(2.0, [](int n) {
        Buf b = Filter(Wrapped(Brown(n, 11), 2 * n), Kind::LowPass, 400);
        for (int i = 0; i < 2 * n; ++i) {
            const double t = Time(i);
            b[i] = static_cast<float>(0.5 * b[i] + 0.5 * std::sin(kTwoPi * 55 * t) +
                                      0.35 * std::sin(kTwoPi * 82.5 * t) + 0.12 * Saw(55 * t));
        }
        return Filter(b, Kind::LowPass, 900);
    });
}

Sound TankEngine() {
    return Loop(2.0, [](int n) {
        const Buf noise = Noise(n, 12);
        Buf b(2 * n), clank(2 * n);
        for (int i = 0; i < 2 * n; ++i) {
            const double t = Time(i);
            b[i] = static_cast<float>(Pulse(40 * t, 0.3));
            const double since = Frac(6 * t) / 6; // seconds since the last track clank
            clank[i] = static_cast<float>(noise[i % n] * Env(since, 0.012, 0.0005));
        }
        b = Filter(b, Kind::LowPass, 500);
        Mix(b, Filter(clank, Kind::BandPass, 2500, 1.5), 1.2);
        return b;
    });
}

Sound Wind() {
    return Loop(4.0, [](int n) {
        Buf b = Filter(Wrapped(Pink(n, 13), 2 * n), Kind::BandPass, 500, 0.8);
        for (int i = 0; i < 2 * n; ++i)
            b[i] *= static_cast<float>(0.6 + 0.4 * std::sin(kTwoPi * 0.25 * Time(i)));
        return b;
    });
}

Sound Projector() {
    return Loop(2.0, [](int n) {
        const Buf noise = Noise(n, 14);
        Buf b(2 * n), tick(2 * n);
        for (int i = 0; i < 2 * n; ++i) {
            const double t = Time(i);
            b[i] = static_cast<float>(0.35 * std::sin(kTwoPi * 50 * t) +
                                      0.15 * std::sin(kTwoPi * 100 * t));
            tick[i] = static_cast<float>(noise[i % n] * Env(Frac(24 * t) / 24, 0.003, 0.0003));
        }
        Mix(b, Filter(tick, Kind::BandPass, 3000, 2), 1.5);
        return b;
    });
}

// --- weapons --------------------------------------------------------------------------------

// A shot: 35 ms of noise band-passed at `band` over a 120 Hz thump; `scale` shifts the pitch of
// both and shortens the shot to match (the ±8 % variants).
Sound Gun(double band, double scale, std::uint64_t seed) {
    const int n = Samples(0.25);
    const double burst = 0.035 / scale;
    Buf crack = Noise(n, seed);
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        crack[i] *= static_cast<float>(t < burst ? Env(t, burst * 0.4) : 0.0);
    }
    crack = Filter(crack, Kind::BandPass, band * scale, 1.2);
    Buf b(n);
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        b[i] = static_cast<float>(2.5 * crack[i] +
                                  0.7 * std::sin(kTwoPi * 120 * scale * t) * Env(t, 0.018 / scale));
    }
    return Finish(b, false, 0.0005, 0.02);
}

Sound Rifle() {
    const int n = Samples(0.2);
    Buf crack = Noise(n, 21);
    for (int i = 0; i < n; ++i)
        crack[i] *= static_cast<float>(Env(Time(i), 0.006, 0.0003));
    crack = Filter(Filter(crack, Kind::HighPass, 2500), Kind::HighPass, 2500);
    Buf b(n);
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<float>(crack[i] +
                                  0.15 * std::sin(kTwoPi * 300 * Time(i)) * Env(Time(i), 0.01));
    return Finish(b, false, 0.0003, 0.02);
}

// Sine gliding from hz0 to hz1 over `glide` seconds, with a noisy blast at the start.
Sound Boom(double hz0, double hz1, double glide, double length, double tau, std::uint64_t seed) {
    const int n = Samples(length);
    Buf b(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        const double hz = hz0 * std::pow(hz1 / hz0, std::min(t, glide) / glide);
        phase += hz / kRate;
        b[i] = static_cast<float>(std::sin(kTwoPi * phase) * Env(t, tau, 0.002));
    }
    Buf blast = Brown(n, seed, 0.98);
    for (int i = 0; i < n; ++i)
        blast[i] *= static_cast<float>(Env(Time(i), tau * 0.25, 0.001));
    Mix(b, Filter(blast, Kind::LowPass, 900), 3.0);
    return Finish(b, false, 0.001, 0.05);
}

// --- explosions -----------------------------------------------------------------------------

// Brown noise behind a low-pass closing from 2 kHz to 200 Hz, a sub at `sub` Hz and a crackle
// of sparse clicks thinning out.
Sound Blast(double length, double sub, double scale, std::uint64_t seed) {
    const int n = Samples(length);
    Buf body = Brown(n, seed, 0.99);
    for (int i = 0; i < n; ++i)
        body[i] *= static_cast<float>(Env(Time(i), length * 0.3, 0.004));
    body = Sweep(body, Kind::LowPass, 2000 * scale, 200 * scale);
    Rng r(seed + 100);
    Buf crackle(n, 0.0f);
    for (int i = 0; i < n; ++i) {
        const double t = Time(i) / length;
        if (r.Unit() < 0.004 * (1 - t) * (1 - t)) crackle[i] = r.White();
    }
    crackle = Filter(crackle, Kind::HighPass, 1500);
    Buf b(n);
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        b[i] = static_cast<float>(body[i] * 3 +
                                  0.6 * std::sin(kTwoPi * sub * t) * Env(t, length * 0.25, 0.01) +
                                  crackle[i] * 1.5);
    }
    return Finish(b, false, 0.001, length * 0.1);
}

Sound Collapse() {
    const int n = Samples(1.5);
    Buf body = Filter(Brown(n, 41, 0.995), Kind::LowPass, 300);
    Rng r(42);
    // Several crashes as the walls go, each a swell in the rumble.
    double hits[5];
    for (int k = 0; k < 5; ++k)
        hits[k] = 0.05 + 0.22 * k + 0.08 * r.Unit();
    Buf b(n);
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        double a = 0;
        for (double h : hits)
            a += Env(t - h, 0.25, 0.03);
        b[i] = static_cast<float>(body[i] * a * (1.2 - t / 1.5) +
                                  0.4 * std::sin(kTwoPi * 35 * t) * Env(t, 0.6, 0.05));
    }
    return Finish(b, false, 0.002, 0.15);
}

// --- cues -----------------------------------------------------------------------------------

Sound BombWhistle() {
    const int n = Samples(2.5);
    Buf b(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        const double hz = 1400 * std::pow(0.55, t / 2.5) * (1 + 0.012 * std::sin(kTwoPi * 6 * t));
        phase += hz / kRate;
        b[i] = static_cast<float>(std::sin(kTwoPi * phase) * (0.5 + 0.5 * t / 2.5));
    }
    return Finish(b, false, 0.05, 0.08);
}

Sound Overheat() {
    const int n = Samples(0.7);
    Buf hiss = Noise(n, 51);
    for (int i = 0; i < n; ++i)
        hiss[i] *= static_cast<float>(Env(Time(i), 0.2, 0.02));
    hiss = Filter(Filter(hiss, Kind::HighPass, 3000), Kind::HighPass, 3000);
    Buf b(n);
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<float>(hiss[i] +
                                  0.5 * std::sin(kTwoPi * 2000 * Time(i)) * Env(Time(i), 0.12));
    return Finish(b, false, 0.002, 0.05);
}

Sound Click() {
    const int n = Samples(0.012);
    Buf b(n);
    for (int i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(kTwoPi * i / (n - 1));
        b[i] = static_cast<float>(std::sin(kTwoPi * 2200 * Time(i)) * w);
    }
    return Finish(b, false, 0.0005, 0.001);
}

// A bell-like note: fundamental plus two soft overtones, decaying.
void Chime(Buf& b, double hz, double at, double tau) {
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = Time(static_cast<int>(i)) - at;
        if (t < 0) continue;
        b[i] +=
            static_cast<float>((std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2 * hz * t) +
                                0.1 * std::sin(kTwoPi * 3 * hz * t)) *
                               Env(t, tau, 0.003));
    }
}

Sound Info() {
    Buf b(Samples(0.9), 0.0f);
    Chime(b, 880, 0, 0.25);
    Chime(b, 1320, 0.15, 0.3);
    return Finish(b, false, 0.001, 0.1);
}

// A low thud: sine at hz plus low-passed noise, decaying with tau.
void Thud(Buf& b, double hz, double at, double tau, std::uint64_t seed) {
    Buf knock = Filter(Noise(static_cast<int>(b.size()), seed), Kind::LowPass, 600);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = Time(static_cast<int>(i)) - at;
        if (t < 0) continue;
        b[i] +=
            static_cast<float>((std::sin(kTwoPi * hz * t) + 1.5 * knock[i]) * Env(t, tau, 0.002));
    }
}

Sound Box() {
    const int n = Samples(0.8);
    Buf b(n, 0.0f);
    Thud(b, 180, 0, 0.07, 61);
    // Rope creak: a train of tiny pulses speeding up then slowing, through a narrow band.
    Buf creak(n, 0.0f);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        if (t < 0.15 || t > 0.65) continue;
        const double u = (t - 0.15) / 0.5;
        const double before = phase;
        phase += (40 + 35 * std::sin(kPi * u)) / kRate;
        if (std::floor(phase) != std::floor(before))
            creak[i] = static_cast<float>(std::sin(kPi * u));
    }
    Mix(b, Filter(creak, Kind::BandPass, 700, 4), 6);
    return Finish(b, false, 0.001, 0.05);
}

Sound Reload() {
    const int n = Samples(0.55);
    Buf b(n, 0.0f), clicks = Noise(n, 71);
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        double a = 0;
        for (int k = 0; k < 4; ++k)
            a += Env(t - 0.07 * k, 0.004, 0.0003);
        clicks[i] *= static_cast<float>(a);
    }
    Mix(b, Filter(clicks, Kind::HighPass, 3000), 1.2);
    Thud(b, 150, 0.32, 0.06, 72);
    return Finish(b, false, 0.0005, 0.03);
}

Sound Fireworks() {
    const int n = Samples(2.2);
    Buf b(n, 0.0f);
    // Rising whistle, then the pop, then the crackle of the burst.
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        if (t > 0.75) break;
        phase += 400 * std::pow(5.0, t / 0.75) / kRate;
        b[i] = static_cast<float>(0.4 * std::sin(kTwoPi * phase) * std::min(1.0, t / 0.1));
    }
    Buf pop = Filter(Noise(n, 81), Kind::LowPass, 3000);
    for (int i = 0; i < n; ++i)
        pop[i] *= static_cast<float>(Env(Time(i) - 0.75, 0.03, 0.001));
    Mix(b, pop, 1.5);
    Thud(b, 100, 0.75, 0.08, 82);
    Rng r(83);
    Buf crackle(n, 0.0f);
    for (int i = 0; i < n; ++i) {
        const double t = Time(i) - 0.8;
        if (t > 0 && r.Unit() < 0.006 * std::exp(-t / 0.6)) crackle[i] = r.White();
    }
    Mix(b, Filter(crackle, Kind::HighPass, 2000), 2.0);
    return Finish(b, false, 0.002, 0.1);
}

// --- themes ---------------------------------------------------------------------------------

struct Note {
    double beat, beats;
    int midi;
};

Sound Victory() {
    const double beat = 60.0 / 112;
    const int n = Samples(8.0);
    Buf b(n, 0.0f);
    // Bugle on a pulse wave: G4-C5-E5-G5 calls, ending high on G5.
    const Note tune[] = {{0, 0.5, 67},    {0.5, 0.5, 72},  {1, 0.5, 76},    {1.5, 1.5, 79},
                         {3, 0.5, 76},    {3.5, 0.5, 79},  {4, 0.5, 67},    {4.5, 0.5, 72},
                         {5, 0.5, 76},    {5.5, 1, 79},    {6.5, 0.5, 81},  {7, 1, 79},
                         {8, 0.5, 76},    {8.5, 0.5, 79},  {9, 0.5, 84},    {9.5, 0.5, 79},
                         {10, 0.5, 76},   {10.5, 0.5, 74}, {11, 1, 72},     {12, 0.5, 67},
                         {12.5, 0.5, 72}, {13, 0.5, 76},   {13.5, 1.45, 79}};
    for (const Note& note : tune) {
        const double hz = MidiHz(note.midi), start = note.beat * beat, len = note.beats * beat;
        for (int i = Samples(start); i < std::min(n, Samples(start + len)); ++i) {
            const double t = Time(i) - start;
            const double vib = 1 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.2);
            const double a = std::min(1.0, t / 0.015) * std::min(1.0, (len - t) / 0.03) *
                             (0.75 + 0.25 * std::exp(-t / 0.1));
            b[i] += static_cast<float>(0.35 * Pulse(hz * vib * t, 0.3) * a);
        }
    }
    // Oom-pah: bass root on the beat, a short chord off it. Two beats per chord.
    const int roots[] = {48, 48, 48, 43, 43, 48, 48, 48};
    Buf band(n, 0.0f);
    for (int k = 0; k < 15; ++k) {
        const int root = roots[std::min(k / 2, 7)];
        const bool oom = k % 2 == 0;
        const double start = k * beat;
        const int chord[3] = {root + 12, root + 16, root + 19};
        for (int i = Samples(start); i < std::min(n, Samples(start + 0.4 * beat)); ++i) {
            const double t = Time(i) - start;
            const double e = Env(t, 0.09, 0.005);
            if (oom)
                band[i] += static_cast<float>(0.6 * std::sin(kTwoPi * MidiHz(root - 12) * t) * e +
                                              0.2 * Saw(MidiHz(root - 12) * t) * e);
            else
                for (int c : chord)
                    band[i] += static_cast<float>(0.1 * Pulse(MidiHz(c) * t, 0.5) * e);
        }
    }
    Mix(b, Filter(band, Kind::LowPass, 2000));
    // Snare rolls into the second and last phrases.
    Buf snare(n, 0.0f);
    const Buf noise = Noise(n, 91);
    for (double rollAt : {3.0, 11.0})
        for (int k = 0; k < 8; ++k) {
            const double start = (rollAt + k / 8.0) * beat;
            const double g = 0.3 + 0.7 * k / 7.0;
            for (int i = Samples(start); i < std::min(n, Samples(start + 0.06)); ++i)
                snare[i] += static_cast<float>(g * noise[i] * Env(Time(i) - start, 0.02, 0.001));
        }
    Mix(b, Filter(snare, Kind::BandPass, 2200, 0.8), 0.6);
    return Finish(b, false, 0.002, 0.3);
}

Sound Defeat() {
    const double beat = 60.0 / 70;
    const int n = Samples(6.0);
    Buf voice(n, 0.0f);
    // A muted saw stepping down G3, F3, E♭3, D3 to a long C3, each note sagging at its end.
    const Note tune[] = {{0, 1, 55}, {1, 1, 53}, {2, 1, 51}, {3, 1, 50}, {4, 3, 48}};
    double phase = 0;
    for (const Note& note : tune) {
        const double start = note.beat * beat, len = note.beats * beat;
        for (int i = Samples(start); i < std::min(n, Samples(start + len)); ++i) {
            const double t = Time(i) - start;
            const double sag = 1 - 0.03 * std::max(0.0, (t - 0.6 * len) / (0.4 * len));
            phase += MidiHz(note.midi) * sag / kRate;
            const double a = std::min(1.0, t / 0.04) * std::min(1.0, (len - t) / 0.05);
            voice[i] = static_cast<float>(Saw(phase) * a);
        }
    }
    // The wah: a resonant band-pass swinging at 4 Hz.
    Biquad wah(Kind::BandPass, 800, 3);
    for (int i = 0; i < n; ++i) {
        if (i % 32 == 0) wah.Tune(800 * std::pow(2.0, 0.9 * std::sin(kTwoPi * 4 * Time(i))));
        voice[i] = wah(voice[i]);
    }
    Buf b = Filter(voice, Kind::LowPass, 1800);
    // A quiet C minor chord under the last note.
    for (int i = Samples(4 * beat); i < n; ++i) {
        const double t = Time(i) - 4 * beat;
        for (int c : {36, 48, 51, 55})
            b[i] += static_cast<float>(0.08 * std::sin(kTwoPi * MidiHz(c) * t) *
                                       std::min(1.0, t / 0.3));
    }
    return Finish(b, false, 0.002, 0.6);
}

} // namespace

const std::vector<SoundEntry>& AllSounds() {
    static const std::vector<SoundEntry> sounds = {
        {"PlayerEngine", [] { return PropEngine(92); }},
        {"EnemyEngine", [] { return PropEngine(78); }},
        {"AirshipEngine", AirshipEngine},
        {"TankEngine", TankEngine},
        {"Gun1", [] { return Gun(1800, 1.0, 1); }},
        {"Gun2", [] { return Gun(1800, 1.08, 2); }},
        {"Gun3", [] { return Gun(1800, 0.92, 3); }},
        {"EnemyGun1", [] { return Gun(1300, 1.0, 4); }},
        {"EnemyGun2", [] { return Gun(1300, 1.08, 5); }},
        {"EnemyGun3", [] { return Gun(1300, 0.92, 6); }},
        {"Rifle", Rifle},
        {"Cannon", [] { return Boom(90, 45, 0.25, 0.6, 0.15, 31); }},
        {"ThunderGun", [] { return Boom(40, 25, 1.2, 2.0, 0.6, 32); }},
        {"Explosion1", [] { return Blast(0.9, 48, 1.0, 33); }},
        {"Explosion2", [] { return Blast(0.9, 46, 0.9, 34); }},
        {"Explosion3", [] { return Blast(0.9, 50, 1.1, 35); }},
        {"Flak", [] { return Blast(0.3, 60, 1.4, 36); }},
        {"Collapse", Collapse},
        {"BombWhistle", BombWhistle},
        {"Overheat", Overheat},
        {"Click", Click},
        {"Info", Info},
        {"Box", Box},
        {"Reload", Reload},
        {"Wind", Wind},
        {"Projector", Projector},
        {"Fireworks", Fireworks},
        {"Victory", Victory},
        {"Defeat", Defeat},
    };
    return sounds;
}

Sound BuildSound(const std::string& name) {
    for (const SoundEntry& e : AllSounds())
        if (e.name == name) return e.build();
    throw std::invalid_argument("no sound called " + name);
}

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

void WriteWav(const Sound& sound, const std::filesystem::path& dir, const std::string& name) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / (name + ".wav");
    const std::vector<std::int16_t> pcm = ToPcm16(sound.samples);
    const std::uint32_t data = static_cast<std::uint32_t>(pcm.size() * 2);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    for (std::int16_t s : pcm)
        u16(static_cast<std::uint16_t>(s));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace soundgen

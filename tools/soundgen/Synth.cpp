#include "tools/soundgen/Synth.h"

#include "tools/soundgen/SoundStats.h"

#include <algorithm>
#include <cmath>
#include <deque>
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
double MidiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}
int Size(const Buf& b) {
    return static_cast<int>(b.size());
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

// --- filters --------------------------------------------------------------------------------

enum class Pass { LowPass, HighPass, BandPass };

// Biquad filter (bilinear-transform designs); the band-pass peaks at 0 dB.
class Biquad {
public:
    Biquad(Pass kind, double hz, double q) : kind_(kind), q_(q) { Tune(hz); }
    void Tune(double hz) {
        hz = std::clamp(hz, 10.0, 0.45 * kRate);
        const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q_);
        double b0, b1, b2;
        switch (kind_) {
        case Pass::LowPass:
            b0 = b2 = (1 - c) / 2;
            b1 = 1 - c;
            break;
        case Pass::HighPass:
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
    Pass kind_;
    double q_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Buf Filter(Buf b, Pass kind, double hz, double q = 0.7071) {
    Biquad f(kind, hz, q);
    for (float& x : b)
        x = f(x);
    return b;
}

// A filter whose corner glides exponentially from hz0 to hz1 over the buffer.
Buf Sweep(Buf b, Pass kind, double hz0, double hz1, double q = 0.7071) {
    Biquad f(kind, hz0, q);
    for (size_t i = 0; i < b.size(); ++i) {
        if (i % 32 == 0) f.Tune(hz0 * std::pow(hz1 / hz0, static_cast<double>(i) / b.size()));
        b[i] = f(b[i]);
    }
    return b;
}

// The band limit for anything made of noise or clicks: an 8th-order Butterworth low-pass
// (four biquads) at 15 kHz, about 90 dB down by 20 kHz. Oscillators need none: their partials
// stop below kTopHz.
Buf Air(Buf b) {
    for (double q : {0.5098, 0.6013, 0.9000, 2.5629})
        b = Filter(std::move(b), Pass::LowPass, 15000, q);
    return b;
}

// --- sources --------------------------------------------------------------------------------

// White noise, band-limited.
Buf Noise(int n, std::uint64_t seed) {
    Rng r(seed);
    Buf b(static_cast<size_t>(n));
    for (float& x : b)
        x = r.White();
    return Air(std::move(b));
}

// `period` read round to `length` samples: noise that repeats, for loops. Filters run over it
// settle into a periodic output within the first period.
Buf Wrapped(const Buf& period, int length) {
    Buf b(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        b[static_cast<size_t>(i)] = period[static_cast<size_t>(i) % period.size()];
    return b;
}

// Brown (red) noise: leaky integration of white noise, scaled to about unit peak.
Buf Brown(Buf white, double leak = 0.995) {
    double y = 0;
    for (float& x : white)
        x = static_cast<float>(y = leak * y + x * 0.1);
    return white;
}

// Pink noise (a three-pole approximation of the −3 dB/octave slope).
Buf Pink(Buf white) {
    double p0 = 0, p1 = 0, p2 = 0;
    for (float& x : white) {
        p0 = 0.99765 * p0 + x * 0.0990460;
        p1 = 0.96300 * p1 + x * 0.2965164;
        p2 = 0.57000 * p2 + x * 1.0526913;
        x = static_cast<float>((p0 + p1 + p2 + x * 0.1848) * 0.25);
    }
    return white;
}

// Sparse clicks (density per sample given by `density`(t)), band-limited: the crackle of
// fire and sparks.
template <class Density>
Buf Crackle(int n, std::uint64_t seed, Density density) {
    Rng r(seed);
    Buf b(static_cast<size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i)
        if (r.Unit() < density(Time(i))) b[static_cast<size_t>(i)] = r.White();
    return Air(std::move(b));
}

// Partials near the top fade out over its last fifth (a smoothstep), so a gliding tone gains and
// loses its highest partial smoothly instead of with a click.
double Taper(double hz, double top) {
    const double from = 0.8 * top;
    if (hz <= from) return 1;
    if (hz >= top) return 0;
    const double u = (hz - from) / (top - from);
    return 1 - u * u * (3 - 2 * u);
}

// Band-limited oscillators, summed from their partials below `top` (a phase in cycles, the
// frequency it runs at now). `rolloff` darkens them: partial k is further weighted by
// e^(−rolloff (k − 1)), a brass-like brightness that a note can open and close.
//
// Partial k's phase comes from rotating partial k − 1's by the first one's (plain real
// arithmetic: std::complex products check for infinities on every step, several times slower).
struct Rotor {
    double c, s;         // cos and sin of the current partial's angle
    double stepC, stepS; // of the first partial's
    explicit Rotor(double angle) : c(std::cos(angle)), s(std::sin(angle)), stepC(c), stepS(s) {}
    void Next() {
        const double nc = c * stepC - s * stepS;
        s = s * stepC + c * stepS;
        c = nc;
    }
};

// 1 / k for the partials: a division per partial and sample costs more than the rest of it.
const std::vector<double>& Reciprocals() {
    static const std::vector<double> table = [] {
        std::vector<double> t(4096);
        for (size_t k = 1; k < t.size(); ++k)
            t[k] = 1.0 / static_cast<double>(k);
        return t;
    }();
    return table;
}

// Sawtooth, rising from −1 to 1 (apart from the ripple of a band-limited edge).
double Saw(double phase, double hz, double top = kTopHz, double rolloff = 0) {
    const std::vector<double>& inv = Reciprocals();
    const int partials =
        std::min(static_cast<int>(inv.size()) - 1, static_cast<int>(top / std::max(hz, 1.0)));
    const int plain = static_cast<int>(0.8 * top / std::max(hz, 1.0)); // below the taper
    Rotor z(kTwoPi * Frac(phase));
    const double dim = std::exp(-rolloff);
    double sum = 0, weight = 1;
    for (int k = 1; k <= partials; ++k) {
        const double taper = k <= plain ? 1.0 : Taper(k * hz, top);
        sum += weight * taper * z.s * inv[static_cast<size_t>(k)];
        z.Next();
        weight *= dim;
    }
    return -2 / kPi * sum;
}

// Pulse high for `duty` of each cycle, without its mean (2 duty − 1), so it has no DC.
double Pulse(double phase, double hz, double duty, double top = kTopHz, double rolloff = 0) {
    const std::vector<double>& inv = Reciprocals();
    const int partials =
        std::min(static_cast<int>(inv.size()) - 1, static_cast<int>(top / std::max(hz, 1.0)));
    const int plain = static_cast<int>(0.8 * top / std::max(hz, 1.0));
    Rotor z(kTwoPi * Frac(phase - duty / 2)), d(kPi * duty);
    const double dim = std::exp(-rolloff);
    double sum = 0, weight = 1;
    for (int k = 1; k <= partials; ++k) {
        const double taper = k <= plain ? 1.0 : Taper(k * hz, top);
        sum += weight * taper * d.s * z.c * inv[static_cast<size_t>(k)];
        z.Next();
        d.Next();
        weight *= dim;
    }
    return 4 / kPi * sum;
}

double Sine(double phase) {
    return std::sin(kTwoPi * phase);
}

void Mix(Buf& into, const Buf& b, double gain = 1, int at = 0) {
    for (int i = std::max(0, -at); i < Size(b) && at + i < Size(into); ++i)
        into[static_cast<size_t>(at + i)] += static_cast<float>(gain * b[static_cast<size_t>(i)]);
}

// Envelope e^(−t/tau) after a linear attack of `attack` seconds; 0 before t = 0.
double Env(double t, double tau, double attack = 0.001) {
    if (t < 0) return 0;
    const double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return a * std::exp(-t / tau);
}

// A held note's envelope: linear attack, hold until `length`, linear release; 0 outside.
double Hold(double t, double length, double attack, double release) {
    if (t < 0 || t > length + release) return 0;
    if (t < attack) return t / attack;
    if (t <= length) return 1;
    return 1 - (t - length) / release;
}

// --- finishing ------------------------------------------------------------------------------

// Takes out a one-shot's mean under a raised-cosine bump that is zero at both ends, so its
// fades stay; the bump's spectrum lies below a few hertz.
void Centre(Buf& b) {
    const int n = Size(b);
    if (n < 3) return;
    auto bump = [n](int i) {
        return i == 0 || i == n - 1 ? 0.0 : std::pow(std::sin(kPi * i / (n - 1)), 2);
    };
    double sum = 0, area = 0;
    for (int i = 0; i < n; ++i) {
        sum += b[static_cast<size_t>(i)];
        area += bump(i);
    }
    for (int i = 0; i < n; ++i)
        b[static_cast<size_t>(i)] -= static_cast<float>(sum / area * bump(i));
}

// One-shots: a first-order high-pass at 10 Hz, linear fades at both ends, then whatever mean is
// left taken out.
Sound OneShot(Buf b, double fadeIn, double fadeOut) {
    const double r = 1 - kTwoPi * 10 / kRate;
    double x1 = 0, y1 = 0;
    for (float& x : b) {
        const double y = x - x1 + r * y1;
        x1 = x, y1 = y;
        x = static_cast<float>(y);
    }
    const int n = Size(b);
    const int in = std::min(std::max(1, Samples(fadeIn)), n / 2);
    const int out = std::min(std::max(1, Samples(fadeOut)), n / 2);
    for (int i = 0; i < in; ++i)
        b[static_cast<size_t>(i)] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i)
        b[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / out;
    Centre(b);
    return Sound{std::move(b), false};
}

// A loop of `seconds`: the recipe renders two periods of a signal built only from parts that
// repeat with the period; the second period is kept, by which time every filter has settled, so
// the end runs straight into the start. Its mean is taken out, which keeps the join.
Sound Loop(double seconds, const std::function<Buf(int period)>& twoPeriods) {
    const int n = Samples(seconds);
    Buf two = twoPeriods(n);
    Buf b(two.begin() + n, two.begin() + 2 * n);
    double sum = 0;
    for (float x : b)
        sum += x;
    for (float& x : b)
        x -= static_cast<float>(sum / n);
    return Sound{std::move(b), true};
}

// Brings the crests above `ceiling` under it with a smooth gain: the gain each sample needs,
// its minimum over ±5 ms, then averaged over the same span, so the gain glides instead of
// stepping (a step would be a click) and never exceeds what any sample within reach needs.
void Limit(Buf& b, float ceiling) {
    const int n = Size(b), w = 220;
    std::vector<double> need(b.size()), least(b.size());
    for (int i = 0; i < n; ++i) {
        const double a = std::abs(b[static_cast<size_t>(i)]);
        need[static_cast<size_t>(i)] = a > ceiling ? ceiling / a : 1.0;
    }
    std::deque<int> window; // indices of rising need: the front is the window's minimum
    for (int i = 0, next = 0; i < n; ++i) {
        for (; next < n && next <= i + w; ++next) {
            while (!window.empty() &&
                   need[static_cast<size_t>(window.back())] >= need[static_cast<size_t>(next)])
                window.pop_back();
            window.push_back(next);
        }
        while (window.front() < i - w)
            window.pop_front();
        least[static_cast<size_t>(i)] = need[static_cast<size_t>(window.front())];
    }
    std::vector<double> sums(b.size() + 1, 0.0);
    for (int i = 0; i < n; ++i)
        sums[static_cast<size_t>(i + 1)] =
            sums[static_cast<size_t>(i)] + least[static_cast<size_t>(i)];
    for (int i = 0; i < n; ++i) {
        const int lo = std::max(0, i - w), hi = std::min(n, i + w + 1);
        const double gain =
            (sums[static_cast<size_t>(hi)] - sums[static_cast<size_t>(lo)]) / (hi - lo);
        b[static_cast<size_t>(i)] *= static_cast<float>(gain);
    }
}

float Peak(const Buf& b) {
    float peak = 0;
    for (float x : b)
        peak = std::max(peak, std::abs(x));
    return peak;
}

// To the kind's loudness, crests limited below the ceiling (and a one-shot's mean, which
// limiting can shift, taken out again); a few passes, since limiting takes a little loudness
// away. A loop is scaled as a whole instead (a limiter's gain would not join up at the loop
// point); its level is chosen low enough that it never needs more.
Sound Level(Sound s, Kind kind) {
    const float aim = kCeiling * 0.995f;
    for (int pass = 0; pass < 6; ++pass) {
        const double gain = std::pow(10.0, (TargetLoudness(kind) - Loudness(s.samples)) / 20);
        if (std::abs(gain - 1) < 0.01 && Peak(s.samples) <= kCeiling) break;
        for (float& x : s.samples)
            x = static_cast<float>(x * gain);
        if (Peak(s.samples) <= aim) continue;
        if (s.loop) {
            const float down = aim / Peak(s.samples);
            for (float& x : s.samples)
                x *= down;
            break;
        }
        Limit(s.samples, aim);
        Centre(s.samples);
    }
    // Whatever the passes left, nothing above the ceiling.
    if (const float peak = Peak(s.samples); peak > kCeiling)
        for (float& x : s.samples)
            x *= kCeiling / peak;
    return s;
}

// --- engines and other loops ----------------------------------------------------------------

// Saw at f plus a square an octave down, an 11 Hz tremolo, low-passed at 1.2 kHz, with a breath
// of exhaust on each firing. f × 2 s and the tremolo × 2 s are whole numbers of cycles.
Sound PropEngine(double hz, std::uint64_t seed) {
    return Loop(2.0, [hz, seed](int n) {
        const Buf noise = Wrapped(Noise(n, seed), 2 * n);
        Buf tone(static_cast<size_t>(2 * n)), exhaust(static_cast<size_t>(2 * n));
        for (int i = 0; i < 2 * n; ++i) {
            const double t = Time(i);
            const double v =
                0.6 * Saw(hz * t, hz, 5000) + 0.5 * Pulse(hz * 0.5 * t, hz * 0.5, 0.5, 5000);
            const double tremolo = 0.75 + 0.25 * Sine(11 * t);
            tone[static_cast<size_t>(i)] = static_cast<float>(v * tremolo);
            const double firing = std::pow(Frac(hz * 0.5 * t), 3); // a puff every other cycle
            exhaust[static_cast<size_t>(i)] =
                static_cast<float>(noise[static_cast<size_t>(i)] * firing * tremolo);
        }
        Buf b = Filter(Filter(tone, Pass::LowPass, 1200), Pass::LowPass, 2400);
        Mix(b, Filter(exhaust, Pass::BandPass, 700, 0.9), 0.5);
        return b;
    });
}

// Two slow props a fifth apart, one of them a hair flat so the pair beats every two seconds,
// over a rumble of brown noise.
Sound AirshipEngine() {
    return Loop(2.0, [](int n) {
        Buf b = Filter(Brown(Wrapped(Noise(n, 11), 2 * n)), Pass::LowPass, 400);
        for (int i = 0; i < 2 * n; ++i) {
            const double t = Time(i);
            b[static_cast<size_t>(i)] = static_cast<float>(
                0.5 * b[static_cast<size_t>(i)] + 0.5 * Sine(55 * t) + 0.3 * Sine(55.5 * t) +
                0.35 * Sine(82.5 * t) + 0.12 * Saw(55 * t, 55, 2500));
        }
        return Filter(b, Pass::LowPass, 900);
    });
}

// A 40 Hz diesel pulse under the clank of the tracks, six links a second.
Sound TankEngine() {
    return Loop(2.0, [](int n) {
        const Buf noise = Noise(n, 12);
        Buf b(static_cast<size_t>(2 * n)), clank(static_cast<size_t>(2 * n));
        for (int i = 0; i < 2 * n; ++i) {
            const double t = Time(i);
            b[static_cast<size_t>(i)] = static_cast<float>(Pulse(40 * t, 40, 0.3, 3000));
            const double since = Frac(6 * t) / 6; // seconds since the last track clank
            clank[static_cast<size_t>(i)] =
                static_cast<float>(noise[static_cast<size_t>(i % n)] * Env(since, 0.012, 0.0005));
        }
        b = Filter(b, Pass::LowPass, 500);
        Mix(b, Filter(clank, Pass::BandPass, 2500, 1.5), 1.2);
        Mix(b, Filter(Brown(Wrapped(Noise(n, 15), 2 * n)), Pass::LowPass, 150), 0.6);
        return b;
    });
}

// Pink noise around 500 Hz swelling every four seconds, and a higher gust out of step with it.
Sound Wind() {
    return Loop(4.0, [](int n) {
        const Buf pink = Pink(Wrapped(Noise(n, 13), 2 * n));
        Buf low = Filter(pink, Pass::BandPass, 500, 0.8);
        const Buf high = Filter(pink, Pass::BandPass, 1100, 1.5);
        for (int i = 0; i < 2 * n; ++i) {
            const double t = Time(i);
            low[static_cast<size_t>(i)] = static_cast<float>(
                low[static_cast<size_t>(i)] * (0.6 + 0.4 * Sine(0.25 * t)) +
                high[static_cast<size_t>(i)] * 0.5 * std::pow(0.5 + 0.5 * Sine(0.5 * t + 0.3), 2));
        }
        return low;
    });
}

// The mains hum of a projector lamp and the tick of the film through its sprockets, 24 frames a
// second, over the whirr of its motor.
Sound Projector() {
    return Loop(2.0, [](int n) {
        const Buf noise = Wrapped(Noise(n, 14), 2 * n);
        Buf b(static_cast<size_t>(2 * n)), tick(static_cast<size_t>(2 * n));
        for (int i = 0; i < 2 * n; ++i) {
            const double t = Time(i);
            b[static_cast<size_t>(i)] = static_cast<float>(
                0.35 * Sine(50 * t) + 0.15 * Sine(100 * t) + 0.05 * Sine(150 * t));
            tick[static_cast<size_t>(i)] = static_cast<float>(
                noise[static_cast<size_t>(i)] * Env(Frac(24 * t) / 24, 0.003, 0.0003));
        }
        Mix(b, Filter(tick, Pass::BandPass, 3000, 2), 1.5);
        Mix(b, Filter(noise, Pass::BandPass, 1200, 4), 0.08);
        return b;
    });
}

// --- weapons --------------------------------------------------------------------------------

// A shot: 35 ms of noise band-passed at `band` over a 120 Hz thump that drops into place, a
// short tick on top and a faint echo behind; `scale` shifts the pitch of it all and shortens the
// shot to match (the ±8 % variants).
Sound Gun(double band, double scale, std::uint64_t seed) {
    const int n = Samples(0.25);
    const double burst = 0.035 / scale;
    const Buf noise = Noise(n, seed);
    Buf crack(static_cast<size_t>(n)), tick(static_cast<size_t>(n)), echo(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        const double gate = t < burst ? 1.0 : std::exp(-(t - burst) / 0.003);
        crack[static_cast<size_t>(i)] =
            static_cast<float>(noise[static_cast<size_t>(i)] * Env(t, burst * 0.4, 0.0004) * gate);
        tick[static_cast<size_t>(i)] =
            static_cast<float>(noise[static_cast<size_t>(i)] * Env(t, 0.0015, 0.0002));
        echo[static_cast<size_t>(i)] =
            static_cast<float>(noise[static_cast<size_t>(n - 1 - i)] * Env(t - 0.02, 0.04, 0.01));
    }
    crack = Filter(crack, Pass::BandPass, band * scale, 1.2);
    tick = Filter(tick, Pass::HighPass, 4000);
    echo = Filter(echo, Pass::LowPass, 900);
    Buf b(static_cast<size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        phase += 120 * scale * (1 + 0.5 * std::exp(-t / 0.01)) / kRate;
        b[static_cast<size_t>(i)] = static_cast<float>(
            2.5 * crack[static_cast<size_t>(i)] + 0.4 * tick[static_cast<size_t>(i)] +
            0.25 * echo[static_cast<size_t>(i)] + 0.7 * Sine(phase) * Env(t, 0.018 / scale));
    }
    return OneShot(b, 0.0005, 0.02);
}

// A rifle: a dry crack above 2.5 kHz, barely any body.
Sound Rifle() {
    const int n = Samples(0.2);
    Buf crack = Noise(n, 21);
    for (int i = 0; i < n; ++i)
        crack[static_cast<size_t>(i)] *= static_cast<float>(Env(Time(i), 0.006, 0.0003) +
                                                            0.05 * Env(Time(i) - 0.03, 0.03, 0.01));
    crack = Filter(Filter(crack, Pass::HighPass, 2500), Pass::HighPass, 2500);
    Buf b(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        b[static_cast<size_t>(i)] = static_cast<float>(
            crack[static_cast<size_t>(i)] + 0.15 * Sine(300 * Time(i)) * Env(Time(i), 0.01));
    return OneShot(b, 0.0005, 0.02);
}

// A gun that booms: a sine gliding from hz0 to hz1 over `glide` seconds under a noisy blast
// and the crack of the muzzle. `echoes` rolls it back off the hills: delayed, darker copies of
// the blast.
Sound Boom(double hz0, double hz1, double glide, double length, double tau, std::uint64_t seed,
           bool echoes) {
    const int n = Samples(length);
    Buf b(static_cast<size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        const double hz = hz0 * std::pow(hz1 / hz0, std::min(t, glide) / glide);
        phase += hz / kRate;
        b[static_cast<size_t>(i)] = static_cast<float>(Sine(phase) * Env(t, tau, 0.002));
    }
    const Buf noise = Noise(n, seed);
    Buf blast = Brown(noise, 0.98), crack = noise;
    for (int i = 0; i < n; ++i) {
        blast[static_cast<size_t>(i)] *= static_cast<float>(Env(Time(i), tau * 0.25, 0.001));
        crack[static_cast<size_t>(i)] *= static_cast<float>(Env(Time(i), 0.012, 0.0004));
    }
    blast = Filter(blast, Pass::LowPass, 900);
    crack = Filter(crack, Pass::BandPass, 1100, 0.8);
    Mix(b, blast, 3.0);
    Mix(b, crack, 0.9);
    if (echoes) {
        Buf back = blast;
        Mix(back, crack, 0.3);
        back = Filter(Filter(back, Pass::LowPass, 500), Pass::LowPass, 500);
        Mix(b, back, 1.2, Samples(0.42));
        Mix(b, back, 0.6, Samples(0.95));
    }
    return OneShot(b, 0.001, 0.05);
}

// --- explosions -----------------------------------------------------------------------------

// Brown noise behind a low-pass closing from 2 kHz to 200 Hz, a sub at `sub` Hz sinking a
// little, the snap of the detonation and a crackle of sparse clicks thinning out.
Sound Blast(double length, double sub, double scale, std::uint64_t seed) {
    const int n = Samples(length);
    const Buf noise = Noise(n, seed);
    Buf body = Brown(noise, 0.99), snap = noise;
    for (int i = 0; i < n; ++i) {
        body[static_cast<size_t>(i)] *= static_cast<float>(Env(Time(i), length * 0.3, 0.004));
        snap[static_cast<size_t>(i)] *= static_cast<float>(Env(Time(i), 0.008, 0.0003));
    }
    body = Sweep(body, Pass::LowPass, 2000 * scale, 200 * scale);
    snap = Filter(snap, Pass::BandPass, 800 * scale, 0.7);
    Buf crackle = Crackle(n, seed + 100, [length](double t) {
        const double u = t / length;
        return 0.004 * (1 - u) * (1 - u);
    });
    crackle = Filter(crackle, Pass::HighPass, 1500);
    Buf b(static_cast<size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        phase += sub * (1 + 0.3 * std::exp(-t / 0.08)) / kRate;
        b[static_cast<size_t>(i)] = static_cast<float>(
            body[static_cast<size_t>(i)] * 3 + snap[static_cast<size_t>(i)] * 0.8 +
            0.6 * Sine(phase) * Env(t, length * 0.25, 0.01) +
            crackle[static_cast<size_t>(i)] * 1.5);
    }
    return OneShot(b, 0.001, length * 0.1);
}

// A building coming down: several crashes as the walls go, each a swell in the rumble, over a
// 35 Hz groan.
Sound Collapse() {
    const int n = Samples(1.5);
    Buf body = Filter(Brown(Noise(n, 41), 0.995), Pass::LowPass, 300);
    Buf debris = Filter(Noise(n, 43), Pass::BandPass, 1800, 0.9);
    Rng r(42);
    double hits[5];
    for (int k = 0; k < 5; ++k)
        hits[k] = 0.05 + 0.22 * k + 0.08 * r.Unit();
    Buf b(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        double a = 0, d = 0;
        for (double h : hits) {
            a += Env(t - h, 0.25, 0.03);
            d += Env(t - h, 0.06, 0.002);
        }
        b[static_cast<size_t>(i)] = static_cast<float>(
            body[static_cast<size_t>(i)] * a * (1.2 - t / 1.5) +
            debris[static_cast<size_t>(i)] * d * 0.15 + 0.4 * Sine(35 * t) * Env(t, 0.6, 0.05));
    }
    return OneShot(b, 0.002, 0.15);
}

// --- cues -----------------------------------------------------------------------------------

// A falling bomb: a 1400 Hz whistle with a 6 Hz vibrato, sinking and nearing, breathy with the
// air rushing past its fins.
Sound BombWhistle() {
    const int n = Samples(2.5);
    const Buf noise = Noise(n, 52);
    Biquad breath(Pass::BandPass, 1400, 6);
    Buf b(static_cast<size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        const double hz = 1400 * std::pow(0.55, t / 2.5) * (1 + 0.012 * Sine(6 * t));
        if (i % 32 == 0) breath.Tune(hz);
        phase += hz / kRate;
        const double tone =
            Sine(phase) + 0.08 * Sine(2 * phase) + 0.6 * breath(noise[static_cast<size_t>(i)]);
        b[static_cast<size_t>(i)] = static_cast<float>(tone * (0.5 + 0.5 * t / 2.5));
    }
    return OneShot(b, 0.05, 0.08);
}

// The gun too hot: a hiss of steam above 3 kHz and a 2 kHz ping of hot metal.
Sound Overheat() {
    const int n = Samples(0.7);
    Buf hiss = Noise(n, 51);
    for (int i = 0; i < n; ++i)
        hiss[static_cast<size_t>(i)] *= static_cast<float>(Env(Time(i), 0.2, 0.02));
    hiss = Filter(Filter(hiss, Pass::HighPass, 3000), Pass::HighPass, 3000);
    Buf b(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        b[static_cast<size_t>(i)] =
            static_cast<float>(hiss[static_cast<size_t>(i)] + 0.5 * Sine(2000 * t) * Env(t, 0.12) +
                               0.1 * Sine(5430 * t) * Env(t, 0.05));
    }
    return OneShot(b, 0.002, 0.05);
}

// A 12 ms blip at 2.2 kHz under a raised-cosine window.
Sound Click() {
    const int n = Samples(0.012);
    Buf b(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(kTwoPi * i / (n - 1));
        b[static_cast<size_t>(i)] = static_cast<float>(Sine(2200 * Time(i)) * w);
    }
    return OneShot(b, 0.0005, 0.001);
}

// A bell-like note: fundamental plus two soft overtones, decaying.
void Chime(Buf& b, double hz, double at, double tau) {
    for (int i = Samples(at); i < Size(b); ++i) {
        const double t = Time(i) - at;
        b[static_cast<size_t>(i)] += static_cast<float>(
            (Sine(hz * t) + 0.3 * Sine(2 * hz * t) + 0.1 * Sine(3 * hz * t)) * Env(t, tau, 0.003));
    }
}

Sound Info() {
    Buf b(static_cast<size_t>(Samples(0.9)), 0.0f);
    Chime(b, 880, 0, 0.25);
    Chime(b, 1320, 0.15, 0.3);
    return OneShot(b, 0.001, 0.1);
}

// A low thud: sine at hz plus low-passed noise, decaying with tau.
void Thud(Buf& b, double hz, double at, double tau, std::uint64_t seed) {
    const Buf knock = Filter(Noise(Size(b), seed), Pass::LowPass, 600);
    for (int i = Samples(at); i < Size(b); ++i) {
        const double t = Time(i) - at;
        b[static_cast<size_t>(i)] += static_cast<float>(
            (Sine(hz * t) + 1.5 * knock[static_cast<size_t>(i)]) * Env(t, tau, 0.002));
    }
}

// A crate set down and its rope creaking: a 180 Hz thud, then a train of tiny pulses speeding
// up and slowing through a narrow band.
Sound Box() {
    const int n = Samples(0.8);
    Buf b(static_cast<size_t>(n), 0.0f);
    Thud(b, 180, 0, 0.07, 61);
    Buf creak(static_cast<size_t>(n), 0.0f);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        if (t < 0.15 || t > 0.65) continue;
        const double u = (t - 0.15) / 0.5;
        const double before = phase;
        phase += (40 + 35 * std::sin(kPi * u)) / kRate;
        if (std::floor(phase) != std::floor(before))
            creak[static_cast<size_t>(i)] = static_cast<float>(std::sin(kPi * u));
    }
    Mix(b, Filter(Air(creak), Pass::BandPass, 700, 4), 6);
    return OneShot(b, 0.001, 0.05);
}

// Four ratchet clicks and the clunk of the magazine home.
Sound Reload() {
    const int n = Samples(0.55);
    Buf b(static_cast<size_t>(n), 0.0f), clicks = Noise(n, 71);
    for (int i = 0; i < n; ++i) {
        const double t = Time(i);
        double a = 0;
        for (int k = 0; k < 4; ++k)
            a += Env(t - 0.07 * k, 0.004, 0.0003);
        clicks[static_cast<size_t>(i)] *= static_cast<float>(a);
    }
    Mix(b, Filter(clicks, Pass::HighPass, 3000), 1.2);
    Thud(b, 150, 0.32, 0.06, 72);
    return OneShot(b, 0.0005, 0.03);
}

// A rocket whistling up from 400 to 2000 Hz, the pop of its burst and the crackle of the
// stars falling.
Sound Fireworks() {
    const int n = Samples(2.2);
    Buf b(static_cast<size_t>(n), 0.0f);
    double phase = 0;
    for (int i = 0; i < Samples(0.75); ++i) {
        const double t = Time(i);
        phase += 400 * std::pow(5.0, t / 0.75) / kRate;
        b[static_cast<size_t>(i)] = static_cast<float>(0.4 * Sine(phase) * std::min(1.0, t / 0.1) *
                                                       std::min(1.0, (0.75 - t) / 0.01));
    }
    Buf pop = Filter(Noise(n, 81), Pass::LowPass, 3000);
    for (int i = 0; i < n; ++i)
        pop[static_cast<size_t>(i)] *= static_cast<float>(Env(Time(i) - 0.75, 0.03, 0.001));
    Mix(b, pop, 1.5);
    Thud(b, 100, 0.75, 0.08, 82);
    Buf crackle =
        Crackle(n, 83, [](double t) { return t > 0.8 ? 0.006 * std::exp(-(t - 0.8) / 0.6) : 0.0; });
    Mix(b, Filter(crackle, Pass::HighPass, 2000), 2.0);
    return OneShot(b, 0.002, 0.1);
}

// --- themes ---------------------------------------------------------------------------------

struct Note {
    double beat, beats;
    int midi;
};

// A small hall: eight damped feedback combs in parallel, then four all-passes in series.
Buf Hall(const Buf& dry, double feedback, double damp) {
    Buf wet(dry.size(), 0.0f);
    for (int delay : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) {
        std::vector<double> line(static_cast<size_t>(delay), 0.0);
        double store = 0;
        for (size_t i = 0, at = 0; i < dry.size(); ++i, at = (at + 1) % line.size()) {
            const double out = line[at];
            store = out * (1 - damp) + store * damp;
            line[at] = dry[i] + store * feedback;
            wet[i] += static_cast<float>(out / 8);
        }
    }
    for (int delay : {556, 441, 341, 225}) {
        std::vector<double> line(static_cast<size_t>(delay), 0.0);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = (at + 1) % line.size()) {
            const double held = line[at], in = wet[i];
            line[at] = in + held * 0.5;
            wet[i] = static_cast<float>(held - in);
        }
    }
    return Air(Filter(wet, Pass::HighPass, 120));
}

// A band-limited voice playing one note into `b`: `shape`(phase, hz, t) gives the wave, with t
// the time into the note; the envelope holds for `length` and releases over `release`.
template <class Shape>
void Voice(Buf& b, double start, double length, double hz, double gain, double attack,
           double release, Shape shape) {
    double phase = 0;
    const int from = Samples(start), to = std::min(Size(b), Samples(start + length + release));
    for (int i = from; i < to; ++i) {
        const double t = Time(i - from);
        const double f = hz;
        phase += f / kRate;
        b[static_cast<size_t>(i)] +=
            static_cast<float>(gain * Hold(t, length, attack, release) * shape(phase, f, t));
    }
}

// A snare stroke: the rattle of the snares over a short 190 Hz drum body.
void Snare(Buf& b, const Buf& noise, double at, double gain) {
    const int from = Samples(at), to = std::min(Size(b), from + Samples(0.25));
    for (int i = from; i < to; ++i) {
        const double t = Time(i - from);
        b[static_cast<size_t>(i)] +=
            static_cast<float>(gain * (noise[static_cast<size_t>(i)] * Env(t, 0.045, 0.0008) +
                                       0.5 * Sine(190 * t) * Env(t, 0.03, 0.001)));
    }
}

// The bass drum of a marching band: a thump dropping from 90 to 50 Hz.
void Drum(Buf& b, double at, double gain) {
    const int from = Samples(at), to = std::min(Size(b), from + Samples(0.5));
    double phase = 0;
    for (int i = from; i < to; ++i) {
        const double t = Time(i - from);
        phase += (50 + 40 * std::exp(-t / 0.03)) / kRate;
        b[static_cast<size_t>(i)] += static_cast<float>(gain * Sine(phase) * Env(t, 0.15, 0.003));
    }
}

// Victory: a bugle call on a pulse wave (the natural notes G4-C5-E5-G5 and the top C) over a
// marching band's oom-pah, snare rolls into each phrase and a cymbal on the last chord; 112 bpm,
// C major, 8 s.
Sound Victory() {
    const double beat = 60.0 / 112;
    const int n = Samples(8.0);
    Buf lead(static_cast<size_t>(n), 0.0f), band(static_cast<size_t>(n), 0.0f),
        drums(static_cast<size_t>(n), 0.0f);

    const Note tune[] = {
        {0, 0.5, 67},
        {0.5, 0.5, 72},
        {1, 0.5, 76},
        {1.5, 1.5, 79},
        {3, 0.5, 76},
        {3.5, 0.5, 79},
        {4, 1, 84},
        {5, 0.5, 79},
        {5.5, 0.5, 76},
        {6, 0.75, 79},
        {6.75, 0.25, 76},
        {7, 1, 72},
        {8, 0.5, 67},
        {8.5, 0.5, 72},
        {9, 0.5, 76},
        {9.5, 0.5, 79},
        {10, 0.5, 76},
        {10.5, 0.5, 79},
        {11, 1, 84},
        {12, 1.0 / 3, 79},
        {12 + 1.0 / 3, 1.0 / 3, 79},
        {12 + 2.0 / 3, 1.0 / 3, 79},
        {13, 1.5, 84},
    };
    // The bugle: each note tongued (sounding a little under its length), scooping up into pitch,
    // its brightness opening with the attack, a vibrato coming in on the long ones.
    for (const Note& note : tune) {
        const double hz = MidiHz(note.midi), length = note.beats * beat - 0.035;
        Voice(lead, note.beat * beat, length, hz, 0.32, 0.012, 0.04,
              [hz](double phase, double, double t) {
                  const double vibrato =
                      1 + 0.005 * Sine(5.5 * t) * std::clamp((t - 0.18) / 0.2, 0.0, 1.0);
                  const double f = hz * (1 - 0.02 * std::exp(-t / 0.02)) * vibrato;
                  const double bright = 0.25 + 0.45 * std::exp(-t / 0.12);
                  return Pulse(phase, f, 0.3, kTopHz, 0.55 - bright);
              });
    }

    // Oom-pah: the bass on the beats, root and fifth; a short chord of horns off them. C major
    // but for two bars' ends on G.
    auto onG = [](double b) { return (b >= 6 && b < 8) || (b >= 11 && b < 13); };
    auto tuba = [](double phase, double hz, double) { return Saw(phase, hz, 3000, 0.45); };
    auto horn = [](double phase, double hz, double) { return Pulse(phase, hz, 0.5, 6000, 0.5); };
    for (int k = 0; k < 13; ++k) {
        const double at = k * beat;
        if (k % 2 == 0) {
            const int bass = onG(k) ? 31 : (k % 4 == 0 ? 36 : 31); // G1 under G, else C2 / G1
            Voice(band, at, 0.55 * beat, MidiHz(bass), 0.5, 0.01, 0.06, tuba);
        } else {
            const int chord[3] = {onG(k) ? 59 : 60, onG(k) ? 62 : 64, 67};
            for (int c : chord)
                Voice(band, at, 0.3 * beat, MidiHz(c), 0.12, 0.008, 0.05, horn);
        }
    }
    // The last chord, held under the bugle's top C.
    Voice(band, 13 * beat, 1.45 * beat, MidiHz(36), 0.45, 0.02, 0.3, tuba);
    for (int c : {48, 55, 60, 64, 67})
        Voice(band, 13 * beat, 1.45 * beat, MidiHz(c), 0.09, 0.03, 0.3, horn);

    // Drums: the bass drum on each oom, snare rolls crescending into the phrases, a last roll
    // dying away under the final chord, and the cymbal.
    const Buf noise = Filter(Filter(Noise(n, 91), Pass::HighPass, 1500), Pass::BandPass, 3500, 0.6);
    for (int k = 0; k < 13; k += 2)
        Drum(drums, k * beat, 0.8);
    Drum(drums, 13 * beat, 1.0);
    for (int k = 1; k < 12; k += 2)
        Snare(drums, noise, k * beat, 0.35);
    auto roll = [&](double from, double to, double g0, double g1) {
        const int strokes = static_cast<int>(std::lround((to - from) * 8));
        for (int s = 0; s < strokes; ++s) {
            const double u = static_cast<double>(s) / std::max(1, strokes - 1);
            Snare(drums, noise, (from + s / 8.0) * beat,
                  (g0 + (g1 - g0) * u) * (s % 2 ? 0.8 : 1.0));
        }
    };
    roll(3, 4, 0.25, 0.7);
    roll(7, 8, 0.25, 0.7);
    roll(11.5, 13, 0.2, 0.9);
    roll(13.125, 14.25, 0.5, 0.1);
    Buf cymbal = Filter(Noise(n, 92), Pass::HighPass, 5000);
    for (int i = 0; i < n; ++i)
        cymbal[static_cast<size_t>(i)] *= static_cast<float>(Env(Time(i) - 13 * beat, 0.7, 0.002));

    Buf b(static_cast<size_t>(n), 0.0f);
    Mix(b, lead);
    Mix(b, band, 0.8);
    Mix(b, drums, 0.55);
    Mix(b, cymbal, 0.25);
    Buf send = lead;
    Mix(send, band, 0.6);
    Mix(b, Hall(send, 0.78, 0.3), 0.9);
    return OneShot(b, 0.002, 0.35);
}

// Defeat: a muted saw stepping down G3, F3, E♭3, D3 to a long, wobbling C3, each note sagging
// at its end, a 4 Hz wah over it all, low chords beneath and a timpani under the last note;
// 70 bpm, C minor, 6 s.
Sound Defeat() {
    const double beat = 60.0 / 70;
    const int n = Samples(6.0);
    const Note tune[] = {{0, 1, 55}, {1, 1, 53}, {2, 1, 51}, {3, 1, 50}, {4, 2.55, 48}};
    // One continuous line: each note dips to silence before the next (a "wah" per note), the
    // phase runs on so nothing clicks.
    Buf voice(static_cast<size_t>(n), 0.0f);
    double phase = 0;
    for (const Note& note : tune) {
        const double hz = MidiHz(note.midi), length = note.beats * beat - 0.07;
        const bool last = &note == &tune[4];
        const int from = Samples(note.beat * beat);
        const int to = std::min(n, Samples(note.beat * beat + length + 0.07));
        for (int i = from; i < to; ++i) {
            const double t = Time(i - from);
            // Sagging by 3 % over its last 40 %; the last note wobbles at 4 Hz instead.
            const double bend = last
                                    ? 1 + 0.015 * Sine(4 * t) * std::min(1.0, t / 0.6)
                                    : 1 - 0.03 * std::max(0.0, (t - 0.6 * length) / (0.4 * length));
            const double f = hz * bend;
            phase += f / kRate;
            voice[static_cast<size_t>(i)] =
                static_cast<float>(Saw(phase, f, 8000) * Hold(t, length, 0.04, 0.07));
        }
    }
    // The mute: a fixed cup formant, and the wah, a resonant band-pass swinging at 4 Hz.
    Buf cup = Filter(voice, Pass::BandPass, 650, 1.5);
    Biquad wah(Pass::BandPass, 800, 3);
    for (int i = 0; i < n; ++i) {
        if (i % 32 == 0) wah.Tune(800 * std::pow(2.0, 0.9 * Sine(4 * Time(i))));
        voice[static_cast<size_t>(i)] =
            0.7f * wah(voice[static_cast<size_t>(i)]) + 0.5f * cup[static_cast<size_t>(i)];
    }
    Buf lead = Filter(voice, Pass::LowPass, 1800);

    // Low chords, one per note: C minor, F minor, C minor over E♭, G, and C minor held.
    const int chords[5][3] = {{36, 43, 51}, {41, 44, 48}, {39, 43, 48}, {43, 47, 50}, {36, 43, 48}};
    Buf pad(static_cast<size_t>(n), 0.0f);
    auto string = [](double ph, double hz, double) { return Saw(ph, hz, 4000, 0.3); };
    for (int k = 0; k < 5; ++k) {
        const double length = k == 4 ? 2.3 * beat : beat - 0.1;
        for (int c : chords[k])
            Voice(pad, tune[k].beat * beat, length, MidiHz(c), 0.12, 0.15, 0.15, string);
    }
    pad = Filter(pad, Pass::LowPass, 500);
    // A timpani on C under the last note.
    Buf drum(static_cast<size_t>(n), 0.0f);
    const Buf noise = Filter(Noise(n, 95), Pass::LowPass, 400);
    for (int i = Samples(4 * beat); i < n; ++i) {
        const double t = Time(i) - 4 * beat;
        drum[static_cast<size_t>(i)] = static_cast<float>(
            (Sine(MidiHz(36) * t) + 0.8 * noise[static_cast<size_t>(i)]) * Env(t, 0.7, 0.004));
    }

    Buf b = lead;
    Mix(b, pad);
    Mix(b, drum, 0.5);
    Buf send = lead;
    Mix(send, pad, 0.5);
    Mix(b, Hall(send, 0.8, 0.35), 0.8);
    return OneShot(b, 0.002, 0.5);
}

} // namespace

double TargetLoudness(Kind kind) {
    switch (kind) {
    case Kind::Ui:
        return -22;
    case Kind::Weapon:
        return -16;
    case Kind::Explosion:
        return -10;
    case Kind::Engine:
        return -24;
    case Kind::Ambient:
        return -26;
    case Kind::Cue:
        return -18;
    case Kind::Theme:
        return -11;
    }
    return -20;
}

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Ui:
        return "ui";
    case Kind::Weapon:
        return "weapon";
    case Kind::Explosion:
        return "explosion";
    case Kind::Engine:
        return "engine";
    case Kind::Ambient:
        return "ambient";
    case Kind::Cue:
        return "cue";
    case Kind::Theme:
        return "theme";
    }
    return "?";
}

const std::vector<SoundEntry>& AllSounds() {
    using K = Kind;
    static const std::vector<SoundEntry> sounds = {
        {"PlayerEngine", K::Engine, [] { return PropEngine(92, 16); }},
        {"EnemyEngine", K::Engine, [] { return PropEngine(78, 17); }},
        {"AirshipEngine", K::Engine, AirshipEngine},
        {"TankEngine", K::Engine, TankEngine},
        {"Gun1", K::Weapon, [] { return Gun(1800, 1.0, 1); }},
        {"Gun2", K::Weapon, [] { return Gun(1800, 1.08, 2); }},
        {"Gun3", K::Weapon, [] { return Gun(1800, 0.92, 3); }},
        {"EnemyGun1", K::Weapon, [] { return Gun(1300, 1.0, 4); }},
        {"EnemyGun2", K::Weapon, [] { return Gun(1300, 1.08, 5); }},
        {"EnemyGun3", K::Weapon, [] { return Gun(1300, 0.92, 6); }},
        {"Rifle", K::Weapon, Rifle},
        {"Cannon", K::Weapon, [] { return Boom(90, 45, 0.25, 0.6, 0.15, 31, false); }},
        {"ThunderGun", K::Weapon, [] { return Boom(40, 25, 1.2, 2.0, 0.6, 32, true); }},
        {"Explosion1", K::Explosion, [] { return Blast(0.9, 48, 1.0, 33); }},
        {"Explosion2", K::Explosion, [] { return Blast(0.9, 46, 0.9, 34); }},
        {"Explosion3", K::Explosion, [] { return Blast(0.9, 50, 1.1, 35); }},
        {"Flak", K::Explosion, [] { return Blast(0.3, 60, 1.4, 36); }},
        {"Collapse", K::Explosion, Collapse},
        {"BombWhistle", K::Cue, BombWhistle},
        {"Overheat", K::Ui, Overheat},
        {"Click", K::Ui, Click},
        {"Info", K::Ui, Info},
        {"Box", K::Ui, Box},
        {"Reload", K::Ui, Reload},
        {"Wind", K::Ambient, Wind},
        {"Projector", K::Ambient, Projector},
        {"Fireworks", K::Cue, Fireworks},
        {"Victory", K::Theme, Victory},
        {"Defeat", K::Theme, Defeat},
    };
    return sounds;
}

Sound BuildSound(const SoundEntry& entry) {
    return Level(entry.render(), entry.kind);
}

Sound BuildSound(const std::string& name) {
    for (const SoundEntry& e : AllSounds())
        if (e.name == name) return BuildSound(e);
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

#include "tools/soundgen/Synth.h"

#include "engine/audio/AudioClip.h"
#include "tools/soundgen/SoundStats.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace {

using soundgen::kRate;
using soundgen::Sound;

constexpr double kPi = 3.14159265358979323846;

int At(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

double Energy(const Sound& s, int from, int to) {
    double e = 0;
    for (int i = from; i < to; ++i)
        e += static_cast<double>(s.samples[i]) * s.samples[i];
    return e;
}

// Power of one frequency over [t0, t1) (Goertzel), per sample.
double Power(const Sound& s, double hz, double t0, double t1) {
    const int from = At(t0), to = std::min<int>(At(t1), s.samples.size());
    const double w = 2 * kPi * hz / kRate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (int i = from; i < to; ++i) {
        const double s0 = s.samples[i] + c * s1 - s2;
        s2 = s1, s1 = s0;
    }
    return (s1 * s1 + s2 * s2 - c * s1 * s2) / (to - from);
}

using soundgen::Kind;

struct Expected {
    const char* name;
    double seconds;
    bool loop;
    Kind kind;
};

const Expected kSounds[] = {
    {"PlayerEngine", 2.0, true, Kind::Engine},
    {"EnemyEngine", 2.0, true, Kind::Engine},
    {"AirshipEngine", 2.0, true, Kind::Engine},
    {"TankEngine", 2.0, true, Kind::Engine},
    {"Gun1", 0.25, false, Kind::Weapon},
    {"Gun2", 0.25, false, Kind::Weapon},
    {"Gun3", 0.25, false, Kind::Weapon},
    {"EnemyGun1", 0.25, false, Kind::Weapon},
    {"EnemyGun2", 0.25, false, Kind::Weapon},
    {"EnemyGun3", 0.25, false, Kind::Weapon},
    {"Rifle", 0.2, false, Kind::Weapon},
    {"Cannon", 0.6, false, Kind::Weapon},
    {"ThunderGun", 2.0, false, Kind::Weapon},
    {"Explosion1", 0.9, false, Kind::Explosion},
    {"Explosion2", 0.9, false, Kind::Explosion},
    {"Explosion3", 0.9, false, Kind::Explosion},
    {"Flak", 0.3, false, Kind::Explosion},
    {"Collapse", 1.5, false, Kind::Explosion},
    {"BombWhistle", 2.5, false, Kind::Cue},
    {"Overheat", 0.7, false, Kind::Ui},
    {"Click", 0.012, false, Kind::Ui},
    {"Info", 0.9, false, Kind::Ui},
    {"Box", 0.8, false, Kind::Ui},
    {"Reload", 0.55, false, Kind::Ui},
    {"Wind", 4.0, true, Kind::Ambient},
    {"Projector", 2.0, true, Kind::Ambient},
    {"Fireworks", 2.2, false, Kind::Cue},
    {"Victory", 8.0, false, Kind::Theme},
    {"Defeat", 6.0, false, Kind::Theme},
};

void PrintTo(const Expected& e, std::ostream* os) {
    *os << e.name;
}

// Each sound built once for all the checks on it.
const Sound& Built(const std::string& name) {
    static std::map<std::string, Sound> built;
    auto it = built.find(name);
    if (it == built.end()) it = built.emplace(name, soundgen::BuildSound(name)).first;
    return it->second;
}

class EverySound : public ::testing::TestWithParam<Expected> {
protected:
    void SetUp() override { sound = Built(GetParam().name); }
    Sound sound;
};

TEST_P(EverySound, HasItsLengthAndKind) {
    EXPECT_EQ(static_cast<int>(sound.samples.size()), At(GetParam().seconds));
    EXPECT_EQ(sound.loop, GetParam().loop);
    for (const soundgen::SoundEntry& e : soundgen::AllSounds())
        if (e.name == GetParam().name) {
            EXPECT_EQ(e.kind, GetParam().kind);
        }
}

// Nothing at full scale: every sample at or below −1 dBFS, in floats and once rounded to 16
// bits, and no flat top (two samples in a row at the peak is what clipping looks like).
TEST_P(EverySound, StaysBelowFullScaleWithoutAFlatTop) {
    for (float x : sound.samples)
        ASSERT_TRUE(std::isfinite(x));
    const soundgen::SoundStats stats = soundgen::Measure(sound);
    EXPECT_LE(stats.peak, soundgen::kCeiling);
    EXPECT_EQ(stats.peakRun, 1);
    const int limit = static_cast<int>(std::lround(soundgen::kCeiling * 32767));
    for (std::int16_t s : soundgen::ToPcm16(sound.samples))
        ASSERT_LE(std::abs(static_cast<int>(s)), limit);
}

// The mean stays under 0.005 of full scale, so starting and stopping a sound never clicks.
TEST_P(EverySound, HasNoDcOffset) {
    EXPECT_LT(std::abs(soundgen::Measure(sound).dc), 0.005);
}

// Band-limited: a partial above the Nyquist frequency would fold back and spread energy over
// the whole band, the top of it included. A band-limited render leaves above 20 kHz less than
// −50 dB of the energy (a plain sawtooth bugle puts about −26 dB there).
TEST_P(EverySound, HasNothingAboveTheBandLimit) {
    EXPECT_LT(soundgen::EnergyShareAbove(sound.samples, soundgen::kAirHz), 1e-5);
}

// Each sound is as loud as its kind, within a decibel.
TEST_P(EverySound, IsAsLoudAsItsKind) {
    EXPECT_NEAR(soundgen::Loudness(sound.samples), soundgen::TargetLoudness(GetParam().kind), 1.0)
        << soundgen::KindName(GetParam().kind);
}

// A one-shot fades in over at least half a millisecond and out over at least one, from and to
// silence: no sample stands above a straight ramp to the sound's peak. A loop's last sample
// steps into its first no further than its samples usually step, so the join can't click.
TEST_P(EverySound, EndsWithoutAClick) {
    const auto& x = sound.samples;
    const int n = static_cast<int>(x.size());
    double peak = 0;
    for (float v : x)
        peak = std::max(peak, static_cast<double>(std::abs(v)));
    if (!sound.loop) {
        EXPECT_EQ(x.front(), 0.0f);
        EXPECT_EQ(x.back(), 0.0f);
        const int in = At(0.0005), out = At(0.001);
        for (int i = 0; i < in; ++i)
            ASSERT_LE(std::abs(x[static_cast<size_t>(i)]), peak * i / in + 1e-4) << "sample " << i;
        for (int i = 0; i < out; ++i)
            ASSERT_LE(std::abs(x[static_cast<size_t>(n - 1 - i)]), peak * i / out + 1e-4)
                << i << " before the end";
        return;
    }
    double sum = 0, squares = 0;
    for (size_t i = 1; i < x.size(); ++i) {
        sum += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
        squares += static_cast<double>(x[i]) * x[i];
    }
    const double rmsStep = std::sqrt(sum / (x.size() - 1));
    EXPECT_LT(std::abs(x.front() - x.back()), 3 * rmsStep);
    // And it is not silenced at the join to get there.
    double edge = 0;
    for (int i = 0; i < 200; ++i)
        edge = std::max(edge, static_cast<double>(std::abs(x[static_cast<size_t>(i)])));
    EXPECT_GT(edge, 0.5 * std::sqrt(squares / x.size()));
}

TEST_P(EverySound, IsTheSameOnEveryBuild) {
    EXPECT_EQ(soundgen::BuildSound(GetParam().name).samples, sound.samples);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundList, NamesEverySoundOnce) {
    const auto& all = soundgen::AllSounds();
    ASSERT_EQ(all.size(), std::size(kSounds));
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].name, kSounds[i].name);
    EXPECT_THROW(soundgen::BuildSound("NoSuchSound"), std::invalid_argument);
}

// A shot is a crack: nearly all of its energy lands in the first 50 ms.
TEST(Shots, CarryTheirEnergyInTheFirst50Milliseconds) {
    for (const char* name :
         {"Gun1", "Gun2", "Gun3", "EnemyGun1", "EnemyGun2", "EnemyGun3", "Rifle"}) {
        SCOPED_TRACE(name);
        const Sound& s = Built(name);
        const double total = Energy(s, 0, s.samples.size());
        EXPECT_GT(Energy(s, 0, At(0.05)) / total, 0.9);
    }
}

TEST(Shots, VariantsDiffer) {
    const Sound &a = Built("Gun1"), &b = Built("Gun2"), &c = Built("Gun3");
    EXPECT_NE(a.samples, b.samples);
    EXPECT_NE(a.samples, c.samples);
    EXPECT_NE(b.samples, c.samples);
}

// The pitch of each recipe: `strong` stands well above `weak` over [t0, t1).
struct PitchCase {
    const char* name;
    double t0, t1;
    double strong, weak;
    double ratio;
};

TEST(Pitches, FollowTheRecipes) {
    const PitchCase cases[] = {
        {"PlayerEngine", 0, 2, 92, 100, 10}, // saw 92 Hz
        {"PlayerEngine", 0, 2, 46, 40, 10},  // square an octave down
        {"EnemyEngine", 0, 2, 78, 92, 10},   // the enemy's lower drone
        {"AirshipEngine", 0, 2, 82.5, 70, 10},
        {"TankEngine", 0, 2, 40, 47, 10},
        {"Projector", 0, 2, 50, 60, 10},
        {"Click", 0, 0.012, 2200, 800, 10},
        {"Info", 0, 0.14, 880, 1320, 10}, // the chime's first note ...
        {"Info", 0.2, 0.4, 1320, 880, 2}, // ... then its second, higher
        {"BombWhistle", 0, 0.3, 1370, 1000, 10},
        {"BombWhistle", 2.0, 2.5, 850, 1300, 10}, // sinking as it falls
        {"Cannon", 0.2, 0.3, 47, 90, 3},          // glided down to 45 Hz
        {"Victory", 0, 0.25, 392, 440, 10},       // the bugle's opening G4
        {"Defeat", 0.1, 0.8, 196, 220, 10},       // opening G3
        {"Defeat", 3.6, 5.0, 131, 147, 10},       // down to C3
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.strong << " Hz at " << c.t0);
        const Sound& s = Built(c.name);
        EXPECT_GT(Power(s, c.strong, c.t0, c.t1), c.ratio * Power(s, c.weak, c.t0, c.t1));
    }
}

// The rifle's crack lies above 2.5 kHz; the machine guns sit lower, the enemy's lowest.
TEST(Pitches, ShotBandsOrderedByWeapon) {
    auto centroid = [](const char* name) {
        const Sound& s = Built(name);
        double num = 0, den = 0;
        for (double hz = 200; hz <= 8000; hz += 100) {
            const double p = Power(s, hz, 0, 0.04);
            num += hz * p;
            den += p;
        }
        return num / den;
    };
    const double rifle = centroid("Rifle"), gun = centroid("Gun1"), enemy = centroid("EnemyGun1");
    EXPECT_GT(rifle, 2500);
    EXPECT_GT(rifle, gun);
    EXPECT_GT(gun, enemy);
}

// The levels by kind, as measured: the loudest sound of a quieter kind stays below the
// quietest of the louder one by the margin a player hears as "clearly below".
TEST(Loudness, KindsKeepTheirOrder) {
    std::map<Kind, std::pair<double, double>> range; // quietest, loudest
    for (const soundgen::SoundEntry& e : soundgen::AllSounds()) {
        const double l = soundgen::Loudness(Built(e.name).samples);
        auto [it, fresh] = range.try_emplace(e.kind, l, l);
        it->second.first = std::min(it->second.first, l);
        it->second.second = std::max(it->second.second, l);
    }
    const struct {
        Kind quieter, louder;
        double margin;
    } below[] = {
        {Kind::Ui, Kind::Weapon, 4},        // interface clearly below weapons
        {Kind::Weapon, Kind::Explosion, 4}, // weapons below explosions
        {Kind::Engine, Kind::Weapon, 6},    // engines a bed beneath them
        {Kind::Engine, Kind::Ui, 0.5},      // ... and beneath the interface
        {Kind::Ambient, Kind::Engine, 0.5}, {Kind::Cue, Kind::Explosion, 4},
    };
    for (const auto& b : below)
        EXPECT_LE(range[b.quieter].second + b.margin, range[b.louder].first)
            << soundgen::KindName(b.quieter) << " under " << soundgen::KindName(b.louder);
    // Themes at the level of an explosion.
    EXPECT_NEAR(range[Kind::Theme].second, range[Kind::Explosion].second, 2.0);
}

// The measures the checks rely on: a full-scale 1 kHz sine reads −3 dB; a sawtooth made of its
// partials below 18 kHz leaves nothing above 20 kHz, a plain one (2 frac(ft) − 1) does.
TEST(Measures, LoudnessAndBandLimitReadAsExpected) {
    const int n = At(1.0);
    std::vector<float> sine(n), plain(n), additive(n, 0.0f);
    const double hz = 784; // the bugle's top G
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        sine[i] = static_cast<float>(std::sin(2 * kPi * 1000 * t));
        plain[i] = static_cast<float>(0.5 * (2 * (hz * t - std::floor(hz * t)) - 1));
        for (int k = 1; k * hz < 18000; ++k)
            additive[i] -= static_cast<float>(0.5 * 2 / kPi * std::sin(2 * kPi * k * hz * t) / k);
    }
    EXPECT_NEAR(soundgen::Loudness(sine), -3.01, 0.1);
    // (The cut ends of the buffer spread a little energy of their own.)
    EXPECT_GT(soundgen::EnergyShareAbove(plain, soundgen::kAirHz), 1e-3);
    EXPECT_LT(soundgen::EnergyShareAbove(additive, soundgen::kAirHz), 1e-5);
    // A clipped sine shows its flat top.
    Sound clipped{sine, false};
    for (float& x : clipped.samples)
        x = std::clamp(x, -0.8f, 0.8f);
    EXPECT_GT(soundgen::Measure(clipped).peakRun, 5);
    EXPECT_EQ(soundgen::Measure(Sound{sine, false}).peakRun, 1);
}

TEST(SoundFiles, LoadAsMono44kClips) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("skyreel_soundgen_" + std::to_string(::getpid()));
    const Sound s = soundgen::BuildSound("Reload");
    soundgen::WriteWav(s, dir, "Reload");
    std::string error;
    auto clip = engine::AudioClip::LoadWav((dir / "Reload.wav").string(), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), kRate);
    EXPECT_EQ(clip->samples(), soundgen::ToPcm16(s.samples));
    std::filesystem::remove_all(dir);
}

} // namespace

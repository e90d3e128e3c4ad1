#include "tools/soundgen/Synth.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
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

struct Expected {
    const char* name;
    double seconds;
    bool loop;
};

const Expected kSounds[] = {
    {"PlayerEngine", 2.0, true}, {"EnemyEngine", 2.0, true}, {"AirshipEngine", 2.0, true},
    {"TankEngine", 2.0, true},   {"Gun1", 0.25, false},      {"Gun2", 0.25, false},
    {"Gun3", 0.25, false},       {"EnemyGun1", 0.25, false}, {"EnemyGun2", 0.25, false},
    {"EnemyGun3", 0.25, false},  {"Rifle", 0.2, false},      {"Cannon", 0.6, false},
    {"ThunderGun", 2.0, false},  {"Explosion1", 0.9, false}, {"Explosion2", 0.9, false},
    {"Explosion3", 0.9, false},  {"Flak", 0.3, false},       {"Collapse", 1.5, false},
    {"BombWhistle", 2.5, false}, {"Overheat", 0.7, false},   {"Click", 0.012, false},
    {"Info", 0.9, false},        {"Box", 0.8, false},        {"Reload", 0.55, false},
    {"Wind", 4.0, true},         {"Projector", 2.0, true},   {"Fireworks", 2.2, false},
    {"Victory", 8.0, false},     {"Defeat", 6.0, false},
};

class EverySound : public ::testing::TestWithParam<Expected> {
protected:
    void SetUp() override { sound = soundgen::BuildSound(GetParam().name); }
    Sound sound;
};

TEST_P(EverySound, HasItsLengthAndKind) {
    EXPECT_EQ(static_cast<int>(sound.samples.size()), At(GetParam().seconds));
    EXPECT_EQ(sound.loop, GetParam().loop);
}

// Normalised to −1 dBFS: the loudest sample sits at the peak and none beyond it, in floats and
// once rounded to 16 bits.
TEST_P(EverySound, PeaksAtMinusOneDecibel) {
    float peak = 0;
    for (float x : sound.samples) {
        ASSERT_TRUE(std::isfinite(x));
        peak = std::max(peak, std::abs(x));
    }
    EXPECT_NEAR(peak, soundgen::kPeak, 1e-4);
    const auto pcm = soundgen::ToPcm16(sound.samples);
    const int limit = static_cast<int>(std::lround(soundgen::kPeak * 32767));
    for (std::int16_t s : pcm)
        ASSERT_LE(std::abs(static_cast<int>(s)), limit);
}

// A one-shot starts and ends in silence; a loop's last sample steps into its first no further
// than its samples usually step, so the join can't click.
TEST_P(EverySound, EndsWithoutAClick) {
    const auto& x = sound.samples;
    if (!sound.loop) {
        EXPECT_LT(std::abs(x.front()), 0.02f);
        EXPECT_LT(std::abs(x.back()), 0.02f);
        return;
    }
    double sum = 0;
    for (size_t i = 1; i < x.size(); ++i)
        sum += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    const double rmsStep = std::sqrt(sum / (x.size() - 1));
    EXPECT_LT(std::abs(x.front() - x.back()), 3 * rmsStep);
    // And it is not silenced at the join to get there.
    double edge = 0;
    for (int i = 0; i < 200; ++i)
        edge = std::max(edge, static_cast<double>(std::abs(x[i])));
    EXPECT_GT(edge, 0.05);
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
        const Sound s = soundgen::BuildSound(name);
        const double total = Energy(s, 0, s.samples.size());
        EXPECT_GT(Energy(s, 0, At(0.05)) / total, 0.9);
    }
}

TEST(Shots, VariantsDiffer) {
    const Sound a = soundgen::BuildSound("Gun1"), b = soundgen::BuildSound("Gun2"),
                c = soundgen::BuildSound("Gun3");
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
        const Sound s = soundgen::BuildSound(c.name);
        EXPECT_GT(Power(s, c.strong, c.t0, c.t1), c.ratio * Power(s, c.weak, c.t0, c.t1));
    }
}

// The rifle's crack lies above 2.5 kHz; the machine guns sit lower, the enemy's lowest.
TEST(Pitches, ShotBandsOrderedByWeapon) {
    auto centroid = [](const char* name) {
        const Sound s = soundgen::BuildSound(name);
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

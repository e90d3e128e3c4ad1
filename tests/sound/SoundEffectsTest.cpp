// The three sound shapers of a sounding object: the fade with its pause fade and pitch by
// heading, the random one-shot, and the wandering pitch.
#include "SoundFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "sound/SoundEffectFade.h"
#include "sound/SoundEffectRandomizer.h"
#include "sound/SoundPitchEffect.h"

#include <algorithm>

namespace {

using engine::AudioClip;

class SoundEffectFadeTest : public SoundFixture {
protected:
    void SetUp() override {
        Frames(1); // the runtime's first frame counts no time
        engine::Time::setTimeScale(1);
        object = Make("Engine");
        // A drone: looping, playing whenever its object is active.
        source = Add<engine::AudioSource>(object, [](engine::AudioSource& s) {
            s.clip = Clip(2);
            s.loop = true;
        });
    }
    void TearDown() override { engine::Time::setTimeScale(1); }
    SoundEffectFade* Fade(float time = 1, bool pitchEffect = false) {
        return Add<SoundEffectFade>(object, [&](SoundEffectFade& f) {
            f.audioSource = source;
            f.volume = Interval(0.2f, 1.0f);
            f.time = time;
            f.pitchEffect = pitchEffect;
        });
    }
    engine::GameObject* object = nullptr;
    engine::AudioSource* source = nullptr;
};

// 0.02 s frames: the volume after each stretch, from min 0.2 to max 1 over one second.
TEST_F(SoundEffectFadeTest, FadesInOverItsTimeAndHolds) {
    Fade();
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
    const struct {
        int frames;
        float volume;
    } steps[] = {{1, 0.216f}, {24, 0.6f}, {25, 1.0f}, {50, 1.0f}};
    int total = 0;
    for (const auto& s : steps) {
        Play(s.frames);
        total += s.frames;
        EXPECT_NEAR(source->volume, s.volume, 1e-4) << "after " << total << " frames";
    }
    ASSERT_NE(device().Find(source->voice()), nullptr);
    EXPECT_NEAR(device().Find(source->voice())->params.gain, 1.0f, 1e-4);
    // Faded in, the volume is the source's own again: the fade no longer writes it.
    source->volume = 0.5f;
    Play(10);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
}

// Paused for two seconds with a one-second fade: silent (at min) within about a second of real
// time, then, on resume, in again over one second.
TEST_F(SoundEffectFadeTest, PauseFadesOutInRealTimeAndResumeFadesBackIn) {
    Fade();
    Play(60); // fully in
    engine::Time::setTimeScale(0);
    const struct {
        float scale;
        int frames;
        float volume;
    } steps[] = {
        {0, 25, 0.6f}, {0, 25, 0.2f}, {0, 50, 0.2f}, // two seconds paused
        {1, 25, 0.6f}, {1, 25, 1.0f},                // resumed
    };
    for (const auto& s : steps) {
        engine::Time::setTimeScale(s.scale);
        Play(s.frames);
        EXPECT_NEAR(source->volume, s.volume, 1e-3)
            << "scale " << s.scale << ", " << s.frames << " frames";
    }
}

// A short pause only takes back what it faded: the resume starts from where it got to.
TEST_F(SoundEffectFadeTest, AShortPauseResumesFromWhereItFaded) {
    Fade();
    Play(60);
    engine::Time::setTimeScale(0);
    Play(10); // 0.2 s: down to 0.84
    EXPECT_NEAR(source->volume, 0.84f, 1e-3);
    engine::Time::setTimeScale(1);
    Play(5);
    EXPECT_NEAR(source->volume, 0.92f, 1e-3);
}

// Enabled again (a pooled object taken out again), it starts from min once more.
TEST_F(SoundEffectFadeTest, EachActivationStartsFromTheMinimum) {
    Fade();
    Play(60);
    object->SetActive(false);
    Play(3);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
    Play(25);
    EXPECT_NEAR(source->volume, 0.6f, 1e-3);
}

TEST_F(SoundEffectFadeTest, AZeroTimeSwitchesAtOnce) {
    Fade(0);
    Play(1);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
    engine::Time::setTimeScale(0);
    Play(1);
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
}

// The pitch by heading: 1 + 0.1 × (forward · up).
TEST_F(SoundEffectFadeTest, PitchFollowsTheNoseUpAndDown) {
    Fade(1, true);
    const struct {
        float pitchAngle; // Euler x: positive noses down
        float pitch;
    } cases[] = {{0, 1.0f}, {270, 1.1f}, {90, 0.9f}, {330, 1.05f}, {30, 0.95f}};
    for (const auto& c : cases) {
        object->transform().setEulerAngles({c.pitchAngle, 0, 0});
        Play(1);
        EXPECT_NEAR(source->pitch, c.pitch, 1e-4) << "Euler x " << c.pitchAngle;
    }
    // Without the effect the pitch is left alone.
    auto* fade = object->GetComponent<SoundEffectFade>();
    fade->pitchEffect = false;
    source->pitch = 1.3f;
    Play(1);
    EXPECT_FLOAT_EQ(source->pitch, 1.3f);
}

// --- the random one-shot --------------------------------------------------------------------

class SoundEffectRandomizerTest : public SoundFixture {
protected:
    void SetUp() override {
        Frames(1);
        object = Make("Explosion");
        object->SetActive(false);
        source = Source(object);
        randomizer = object->AddComponent<SoundEffectRandomizer>();
        randomizer->audioSource = source;
        randomizer->clips = {a, b, c};
    }
    // Activates the object n times, and returns the one-shots each activation started.
    std::vector<const AudioClip*> Activate(int n) {
        std::vector<const AudioClip*> heard;
        for (int i = 0; i < n; ++i) {
            const uint64_t before = device().starts();
            object->SetActive(true);
            for (auto& [id, v] : device().voices())
                if (v.startSerial > before) heard.push_back(v.clip.get());
            object->SetActive(false);
        }
        return heard;
    }
    std::shared_ptr<AudioClip> a = Clip(1), b = Clip(1), c = Clip(1);
    engine::GameObject* object = nullptr;
    engine::AudioSource* source = nullptr;
    SoundEffectRandomizer* randomizer = nullptr;
};

// With the same seed, the sounds are the engine random source's cosmetic draws: the chance,
// then the choice, per activation; the game's own sequence does not move.
TEST_F(SoundEffectRandomizerTest, ChoosesByTheSeededRandomSource) {
    randomizer->rate = 0.5f;
    engine::Random::Seed(11);
    std::vector<const AudioClip*> expected;
    const AudioClip* clips[] = {a.get(), b.get(), c.get()};
    for (int i = 0; i < 40; ++i)
        if (engine::Random::CosmeticValue() < 0.5f)
            expected.push_back(clips[engine::Random::CosmeticRange(0, 3)]);
    engine::Random::Seed(11);
    const uint32_t game = engine::Random::NextBits(); // the game's own next draw
    engine::Random::Seed(11);
    const std::vector<const AudioClip*> heard = Activate(40);
    EXPECT_EQ(heard, expected);
    // ... which the sounds left alone.
    EXPECT_EQ(engine::Random::NextBits(), game);
    // Each variant comes up, and some activations stay silent.
    for (const AudioClip* clip : clips)
        EXPECT_NE(std::find(heard.begin(), heard.end(), clip), heard.end());
    EXPECT_LT(heard.size(), 40u);
}

TEST_F(SoundEffectRandomizerTest, RateZeroNeverPlaysRateOneAlwaysDoes) {
    engine::Random::Seed(5);
    randomizer->rate = 0;
    EXPECT_TRUE(Activate(50).empty());
    randomizer->rate = 1;
    EXPECT_EQ(Activate(50).size(), 50u);
}

// A one-shot plays on top: the source's own clip and its is-playing are untouched.
TEST_F(SoundEffectRandomizerTest, PlaysOnTopOfTheSourcesOwnClip) {
    auto own = Clip(5);
    source->clip = own;
    source->playOnAwake = true;
    object->SetActive(true);
    ASSERT_EQ(Playing().size(), 2u);
    EXPECT_EQ(Hearing(source), own.get());
    EXPECT_EQ(source->clip, own);
}

TEST_F(SoundEffectRandomizerTest, NoClipsOrNoSourcePlayNothing) {
    randomizer->clips.clear();
    EXPECT_TRUE(Activate(5).empty());
    randomizer->clips = {a};
    randomizer->audioSource = nullptr;
    EXPECT_TRUE(Activate(5).empty());
}

// --- the wandering pitch --------------------------------------------------------------------

class SoundPitchEffectTest : public SoundFixture {
protected:
    void SetUp() override {
        Frames(1);
        object = Make("Enemy");
        source = Source(object);
    }
    SoundPitchEffect* Wander(Interval range, float time, float smooth) {
        return Add<SoundPitchEffect>(object, [&](SoundPitchEffect& p) {
            p.audioSource = source;
            p.pitch = range;
            p.time = time;
            p.smooth = smooth;
        });
    }
    engine::GameObject* object = nullptr;
    engine::AudioSource* source = nullptr;
};

// Over two minutes the pitch never leaves the range, keeps moving toward its target, and gets
// new targets every second, spread over the range.
TEST_F(SoundPitchEffectTest, WandersWithinItsRange) {
    engine::Random::Seed(3);
    SoundPitchEffect* p = Wander({0.9f, 1.05f}, 1, 1);
    float low = 2, high = 0, lowTarget = 2, highTarget = 0;
    int targets = 0;
    for (int i = 0; i < 6000; ++i) {
        const float before = source->pitch, oldTarget = p->target();
        Play(1);
        const float target = p->target();
        ASSERT_TRUE(target >= 0.9f && target <= 1.05f) << target;
        ASSERT_GE(source->pitch, 0.9f - 1e-6f);
        ASSERT_LE(source->pitch, 1.05f + 1e-6f);
        // Each frame covers smooth × dt = 2 % of the way to the target it began with (the
        // first frame's target is drawn in that frame, before it moves).
        if (i > 0) {
            ASSERT_LE(std::abs(source->pitch - oldTarget), std::abs(before - oldTarget) + 1e-6f);
        }
        if (target != oldTarget) ++targets;
        low = std::min(low, source->pitch), high = std::max(high, source->pitch);
        lowTarget = std::min(lowTarget, target), highTarget = std::max(highTarget, target);
    }
    // A new target once the timer passes a second: every 50th or 51st frame of 0.02 s.
    EXPECT_GE(targets, 115);
    EXPECT_LE(targets, 121);
    EXPECT_LT(lowTarget, 0.92f);
    EXPECT_GT(highTarget, 1.03f);
    EXPECT_LT(high - low, 0.15f + 1e-6f);
    EXPECT_GT(high - low, 0.05f);
}

// A source outside the range glides into it and then stays.
TEST_F(SoundPitchEffectTest, GlidesIntoTheRangeFromOutside) {
    source->pitch = 2;
    Wander({0.9f, 1.05f}, 1, 5);
    float last = source->pitch;
    for (int i = 0; i < 50; ++i) {
        Play(1);
        ASSERT_LT(source->pitch, last + 1e-6f);
        last = source->pitch;
    }
    Play(200);
    EXPECT_GE(source->pitch, 0.9f);
    EXPECT_LE(source->pitch, 1.05f);
}

} // namespace

// Sound on the null device: WAV decoding, play and play-once, linear rolloff, master volume.

#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/backends/sdl/OpenAlAudioDevice.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A minimal RIFF/WAVE file around raw sample bytes.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                         const std::vector<uint8_t>& data, bool withData = true) {
    std::vector<uint8_t> out;
    // WAV numbers are stored with the low byte first. Shifting writes them so on any machine:
    // 8000, or 0x1F40, becomes 40 1F 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    u32(0); // size: not checked by readers that stream
    tag("WAVE");
    tag("LIST"); // an unrelated odd-sized chunk first, padded to even
    // The size field says 3, without the padding byte, though 4 bytes follow. A reader that skips
    // just 3 lands one byte early and never recognises the format chunk.
    u32(3);
    out.insert(out.end(), {'a', 'b', 'c', 0});
    tag("fmt ");
    // The size of the fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    // Bytes per second: 44100 Hz in 16-bit stereo gives 44100 * 2 * 16 / 8 = 176400. The next
    // field is the size of one frame, 4 bytes in that case.
    u32(rate * channels * bits / 8);
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(bits);
    if (withData) {
        tag("data");
        // No padding byte is added after the samples, so a 3-byte data chunk ends the file at an
        // odd length and the decoder has to accept that.
        u32(static_cast<uint32_t>(data.size()));
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

std::shared_ptr<AudioClip> Decode(const std::vector<uint8_t>& bytes, std::string* err = nullptr) {
    return AudioClip::DecodeWav(bytes.data(), bytes.size(), err);
}

// Each width is scaled to the 16-bit range. An 8-bit sample is centred on 128 and multiplied by
// 256, so 255 gives 127 * 256 = 32512, not the full 32767. Of a 24-bit sample the top two bytes
// count: 0x800000 becomes 0x8000, which is -32768. Float 1.0 has to end at 32767, since 32768 does
// not fit.
TEST(AudioClipTest, DecodesTheCommonSampleFormatsTo16Bit) {
    float fl[2] = {1.0f, -0.5f};
    std::vector<uint8_t> floats(8);
    std::memcpy(floats.data(), fl, 8);
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        int channels;
        std::vector<int16_t> samples;
    } cases[] = {
        {"8-bit unsigned", Wav(1, 1, 8000, 8, {0, 128, 255}), 1, {-32768, 0, 32512}},
        {"16-bit stereo", Wav(1, 2, 44100, 16, {0x01, 0x00, 0xFF, 0xFF}), 2, {1, -1}},
        {"24-bit", Wav(1, 1, 48000, 24, {0x00, 0x00, 0x80}), 1, {-32768}},
        {"32-bit float", Wav(3, 1, 22050, 32, floats), 1, {32767, -16384}},
    };
    for (const Case& c : cases) {
        std::string err;
        auto clip = Decode(c.file, &err);
        ASSERT_TRUE(clip) << c.name << ": " << err;
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
        EXPECT_EQ(clip->samples(), c.samples) << c.name;
    }
    // 16000 bytes are 8000 samples of two bytes, which last one second at 8000 Hz.
    auto clip = Decode(Wav(1, 1, 8000, 16, std::vector<uint8_t>(16000)));
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);
}

TEST(AudioClipTest, RefusesWhatItCannotPlayAndSaysWhy) {
    // The reason is only a piece of the expected message, so the wording around it may change
    // without breaking the test.
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        const char* reason;
    } cases[] = {
        {"not a wave", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "RIFF/WAVE"},
        {"no data", Wav(1, 1, 8000, 16, {}, false), "no data"},
        {"three channels", Wav(1, 3, 8000, 16, {0, 0, 0, 0, 0, 0}), "channels"},
        {"compressed", Wav(2, 1, 8000, 4, {0, 0}), "unsupported"},
        {"rate zero", Wav(1, 1, 0, 16, {0, 0}), "rate"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_FALSE(Decode(c.file, &err)) << c.name;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.name << ": " << err;
    }
    std::string err;
    // A file that cannot be opened must be named in the message, so that the log shows which sound
    // is missing.
    EXPECT_FALSE(AudioClip::LoadWav("/nonexistent/boom.wav", &err));
    EXPECT_NE(err.find("/nonexistent/boom.wav"), std::string::npos);
}

// Between the bounds the gain is (max - d) / (max - min): 5 in 0..20 gives 15 / 20 = 0.75. Nearer
// than min it is held at 1, beyond max at 0. With min equal to max that division would be by zero,
// so the curve has to become a step: at 10..10, distance 7 gives 1 and 12 gives 0.
TEST(AudioRolloffTest, LinearBetweenMinAndMax) {
    struct Case {
        float d, min, max, expected;
    } cases[] = {
        {0, 0, 20, 1}, {5, 0, 20, 0.75f}, {20, 0, 20, 0}, {25, 0, 20, 0},
        {3, 5, 15, 1}, {10, 5, 15, 0.5f}, {7, 10, 10, 1}, {12, 10, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LinearRolloff(c.d, c.min, c.max), c.expected, 1e-4f)
            << "d " << c.d << " in " << c.min << ".." << c.max;
}

class AudioSourceTest : public RuntimeFixture {
protected:
    // Clip lengths follow from a rate of 1000 samples a second. The source has no clip when it is
    // added, so nothing starts before playOnAwake is turned off, and each test decides when sound
    // begins.
    void SetUp() override {
        world = &rt.Service<AudioWorld>();
        listener = GameObject::Create("Listener");
        listener->AddComponent<AudioListener>();
        source = GameObject::Create("Source")->AddComponent<AudioSource>();
        source->playOnAwake = false;
        clip = std::make_shared<AudioClip>(1, 1000, std::vector<int16_t>(1000)); // 1 s
        shot = std::make_shared<AudioClip>(1, 1000, std::vector<int16_t>(250));  // 0.25 s
        source->clip = clip;
    }
    // An update of zero seconds carries the current volumes and positions to the device without
    // moving playback on. A voice that is gone gives -1, which no real gain can be, so it is not
    // mistaken for silence.
    float GainOf(VoiceId v) {
        world->Update(0.0);
        const auto* voice = device.Find(v);
        return voice ? voice->params.gain : -1.0f;
    }

    NullAudioDevice& device = audio(); // the platform's: outlives the runtime
    AudioWorld* world = nullptr;
    GameObject* listener = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> clip, shot;
};

TEST_F(AudioSourceTest, PlayRestartsTheClipFromItsStart) {
    source->Play();
    world->Update(0.6);
    ASSERT_EQ(device.voices().size(), 1u);
    EXPECT_NEAR(device.voices().begin()->second.cursor, 0.6, 1e-9);
    source->Play();
    ASSERT_EQ(device.voices().size(), 1u) << "a second Play does not overlap the first";
    EXPECT_NEAR(device.voices().begin()->second.cursor, 0.0, 1e-9);
    world->Update(0.6);
    EXPECT_TRUE(source->isPlaying()) << "restarted, so not yet over at 1.2 s";
    // Counted from the restart this is 0.6 + 0.5 = 1.1 s, past the end of the one-second clip.
    world->Update(0.5);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnceOverlapsAndLeavesTheSourceAlone) {
    source->PlayOneShot(shot);
    source->PlayOneShot(shot);
    EXPECT_EQ(device.voices().size(), 2u);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's own clip";
    EXPECT_EQ(source->clip, clip);
    source->Play();
    EXPECT_EQ(device.voices().size(), 3u);
    // 0.3 s is past the end of the 0.25 s one-shots but well inside the source's own one-second
    // clip, so just that voice is left.
    world->Update(0.3);
    EXPECT_EQ(device.voices().size(), 1u) << "the one-shots ran out";
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, HeardVolumeIsMasterTimesVolumeTimesRolloff) {
    source->volume = 0.8f;
    source->gameObject().transform().setPosition(Vec3(0, 0, 10));
    source->Play();
    EXPECT_NEAR(GainOf(source->voice()), 0.8f, 1e-4f) << "2D: the distance does not count";
    // This also turns the playing source from 2D into one heard by distance. At 10 of 20 units the
    // rolloff is 0.5, and 0.8 * 0.5 = 0.4.
    source->SetLinearRolloff(0, 20);
    EXPECT_NEAR(GainOf(source->voice()), 0.4f, 1e-4f);
    // The source stays at z 10, so the listener is now 20 away, exactly at the maximum, where the
    // gain reaches zero.
    listener->transform().setPosition(Vec3(0, 0, 30));
    EXPECT_NEAR(GainOf(source->voice()), 0.0f, 1e-4f);
    // The distance is now 5, so the rolloff is 15 / 20 = 0.75, and with the master at 0.5 the gain
    // is 0.3.
    listener->transform().setPosition(Vec3(0, 0, 5));
    AudioListener::setVolume(0.5f);
    EXPECT_NEAR(GainOf(source->voice()), 0.8f * 0.75f * 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, MasterVolumeZeroSilencesWhilePlaybackGoesOn) {
    source->Play();
    AudioListener::setVolume(0.0f);
    EXPECT_NEAR(GainOf(source->voice()), 0.0f, 1e-6f);
    world->Update(0.5);
    EXPECT_TRUE(source->isPlaying());
    // A silent voice still has to advance, so that sound comes back at the right place when the
    // volume is raised. The zero-length update in GainOf adds nothing to the 0.5 s.
    EXPECT_NEAR(device.Find(source->voice())->cursor, 0.5, 1e-9);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    // playOnAwake is left at its default here, and the test needs that to be on.
    auto* s = GameObject::Create("Looping")->AddComponent<AudioSource>();
    EXPECT_FALSE(s->isPlaying()) << "no clip yet when it was enabled";
    s->clip = clip;
    s->loop = true;
    // Setting the clip does not start it. Playback is tried at the moment of enabling, so the
    // object has to be switched off and on again.
    s->gameObject().SetActive(false);
    s->gameObject().SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // 3.5 s is more than three lengths of the clip, so without looping the voice would have ended.
    world->Update(3.5);
    EXPECT_TRUE(s->isPlaying()) << "looping";
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
}

} // namespace

namespace {

TEST(AudioDeviceTest, WithoutAnOutputDeviceTheRunPlaysOnSilentlyAfterOneLine) {
    ::testing::internal::CaptureStderr();
    // The message is written while the device is created, so the capture of stderr must surround
    // this call.
    std::unique_ptr<AudioDevice> d = CreateAudioDevice(true);
    std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(d);
    // The checks below hold only for the null fallback, so a machine with real output skips them.
    if (!d->isNull()) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("without sound"), std::string::npos) << said;
    auto clip = std::make_shared<AudioClip>(1, 100, std::vector<int16_t>(100));
    // The fallback must still hand out a nonzero voice id, so that callers can go on as if the
    // sound were playing.
    EXPECT_NE(d->Play(clip, VoiceParams{}), 0u);
}

TEST(AudioDeviceTest, NoSoundAskedMeansTheNullDeviceAndNoMessage) {
    ::testing::internal::CaptureStderr();
    // A run that asked for no sound gets the same kind of null device, but as this is no failure,
    // nothing may be printed.
    std::unique_ptr<AudioDevice> d = CreateAudioDevice(false);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(d->isNull());
}

} // namespace

// The shared runtime fixture frames as the game's loop does and leaves nothing behind.
#include "support/RuntimeFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <vector>

namespace {

// Records, in each Update, the frame's time and whether Escape is held.
class FrameProbe : public engine::Behaviour {
    SKY_COMPONENT(FrameProbe, engine::Behaviour)
    std::vector<float> deltas;
    std::vector<bool> escapeHeld;
    int steps = 0;
    void FixedUpdate() override { ++steps; }
    void Update() override {
        deltas.push_back(engine::Time::deltaTime());
        escapeHeld.push_back(engine::Input::GetKey(engine::KeyCode::Escape));
    }
};
SKY_REFLECT(FrameProbe) {}

// Adds nothing; it gives these tests a suite name of their own.
class RuntimeFixtureTest : public RuntimeFixture {};

TEST_F(RuntimeFixtureTest, TheFirstFrameCountsNoTimeAndLaterOnesTheirLength) {
    auto* probe = Make("Probe")->AddComponent<FrameProbe>();
    Frame();
    Frames(2);
    Frame(0.5);
    // A long frame is capped at a third of a second, as in play.
    EXPECT_EQ(probe->deltas, (std::vector<float>{0, 0.02f, 0.02f, 1.0f / 3.0f}));
    // Real time is not capped: 0 + 0.02 + 0.02 + 0.5 = 0.54, although the last delta is only a
    // third of a second.
    EXPECT_DOUBLE_EQ(now(), 0.54);
    // The first frame takes no step and the next two take one each. The capped frame holds 16
    // whole steps of 0.02 s, as 0.3333 / 0.02 is about 16.7.
    EXPECT_EQ(probe->steps, 2 + 16);
}

TEST_F(RuntimeFixtureTest, InputPushedBeforeAFrameIsReadDuringIt) {
    auto* probe = Make("Probe")->AddComponent<FrameProbe>();
    engine::InputEvent down;
    down.type = engine::InputEvent::Type::KeyDown;
    down.key = engine::KeyCode::Escape;
    engine::Input::state().Push(down);
    Frame();
    // No event is pushed before this frame, so Escape reads as held only because the state carries
    // over until the key-up.
    Frame();
    engine::InputEvent up = down;
    up.type = engine::InputEvent::Type::KeyUp;
    engine::Input::state().Push(up);
    Frame();
    EXPECT_EQ(probe->escapeHeld, (std::vector<bool>{true, true, false}));
}

TEST_F(RuntimeFixtureTest, TheSoundDeviceRunsOnTheFramesRealTime) {
    auto clip = std::make_shared<engine::AudioClip>(1, 1000, std::vector<int16_t>(100)); // 0.1 s
    // Uses up the frame that counts no time, so the four frames after Play are a full 0.08 s of
    // the clip's 0.1 s.
    Frame();
    const engine::VoiceId v = audio().Play(clip, {});
    Frames(4); // 0.08 s
    EXPECT_TRUE(audio().IsPlaying(v));
    Frames(1); // 0.1 s: done
    EXPECT_FALSE(audio().IsPlaying(v));
}

TEST_F(RuntimeFixtureTest, ResetLeavesAFreshStoreInputSeedVolumeAndApplication) {
    store().SetInt("Mission", 4);
    engine::Audio::SetMasterVolume(0);
    engine::Application::setTargetFrameRate(30);
    engine::InputEvent down;
    down.type = engine::InputEvent::Type::KeyDown;
    down.key = engine::KeyCode::Escape;
    engine::Input::state().Push(down);
    // Takes the key press into the input state, so the reset has a held key to clear and not just
    // a waiting event.
    engine::Input::state().BeginFrame();
    engine::Random::Seed(SEED);
    // The first draw after seeding. The reset must seed again for the last check to draw the same
    // bits; otherwise it would get the second number of the sequence.
    const uint32_t first = engine::Random::NextBits();

    ResetGlobals();
    EXPECT_FALSE(store().HasKey("Mission"));
    EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 1);
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
    // Begins a frame after the reset too, so an event that had survived in the queue would show as
    // a held key.
    engine::Input::state().BeginFrame();
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Escape));
    EXPECT_EQ(engine::Random::NextBits(), first);
}

} // namespace

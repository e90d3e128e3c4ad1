// The one runtime fixture of the tests: a runtime framed the way the game frames it, through a
// headless platform connected as the app connects one (screen 1136 x 640, input begun by the
// platform's hook, the render pass and the sound device's clock at the end of each frame).
//
// Time: the first frame runs at real time 0 and counts no time, as the game's first frame
// does; each later frame starts `frameLength` seconds (or the length asked) after the one
// before. A fixture whose tests want a physics step in every frame they ask for runs that
// first frame in its set-up (Warm).
//
// Every test starts from, and leaves behind: a fresh memory store, an empty input state, the
// fixed random seed, full master volume and the application's defaults. The runtime goes
// before the store, so behaviours that save as they are destroyed still find it.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// A headless platform whose clock the fixture sets: each frame starts `next` seconds after the
// previous one instead of one target-frame-rate period.
class TestPlatform : public engine::HeadlessPlatform {
public:
    TestPlatform();
    double realTime() const override { return time_; }
    void WaitForFrame(int targetFrameRate) override;

    double next = 0.02; // the length of the frame that ends at the next wait

private:
    double time_ = 0;
    bool started_ = false;
};

class RuntimeFixture : public ::testing::Test {
protected:
    // The seed every test starts from (the one a run without --seed uses is the engine's own;
    // tests pin theirs so a reordering of tests changes no draw).
    static constexpr uint64_t SEED = 1;

    RuntimeFixture();
    ~RuntimeFixture() override;

    // Resets what the game keeps between tests: store, input, seed, volume, application.
    static void ResetGlobals();

    // One frame of frameLength, as the game's loop runs it.
    void Frame() { Frame(frameLength); }
    // One frame starting `dt` real seconds after the previous one.
    void Frame(double dt);
    void Frames(int n) { Frames(n, frameLength); }
    void Frames(int n, double dt);
    // The first frame (no time, no physics step), so every later frame carries its full length.
    void Warm() { Frame(); }
    // The app goes to the background for `seconds` as the platform reports it: the next frame
    // delivers OnApplicationPause(true) and runs nothing, and the frame after it (asked for by
    // the test) brings the app back, delivers OnApplicationPause(false) and counts no time.
    void AwayFor(double seconds);
    // Real time of the last frame's start: 0 for the first.
    double now() const { return platform.realTime(); }

    // An object at the root of the active scene, or under `parent`.
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr);
    // Adds a component with its fields set before it is created and enabled.
    template <class T, class F>
    T* Add(engine::GameObject* o, F&& configure) {
        const bool was = o->activeSelf();
        o->SetActive(false);
        T* c = o->template AddComponent<T>();
        configure(*c);
        o->SetActive(was);
        return c;
    }
    template <class T>
    T* Add(engine::GameObject* o) {
        return Add<T>(o, [](T&) {});
    }

    engine::KeyValueStore& store() { return engine::Store(); }
    // The platform's sound device: what plays, at what gain.
    engine::NullAudioDevice& audio() { return platform.nullAudio(); }

    double frameLength = 0.02; // one physics step per frame

private:
    TestPlatform platform_;
    std::unique_ptr<engine::Runtime> runtime_;

protected:
    TestPlatform& platform = platform_;
    engine::Runtime& rt;
};

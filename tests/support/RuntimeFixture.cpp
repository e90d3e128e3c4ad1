/*
 * Builds a runtime on a headless platform whose clock moves by the length each test asks for.
 * Frame leaves that length in the platform's `next`, and WaitForFrame adds it to the time.
 * ResetGlobals runs before the runtime is made and again after it is destroyed.
 */
#include "support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/backends/Platform.h"
#include "engine/core/Application.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/store/MemoryStore.h"

TestPlatform::TestPlatform() : engine::HeadlessPlatform(engine::PlatformOptions{}) {}

void TestPlatform::WaitForFrame(int) {
    // The first wait only sets the flag, so frame one stays at time 0; two more frames of 0.02 s
    // bring it to 0.04.
    if (started_) time_ += next;
    started_ = true;
}

void RuntimeFixture::ResetGlobals() {
    engine::Application::ResetForTests();
    engine::SetStore(std::make_unique<engine::MemoryStore>());
    engine::Input::state().Reset();
    engine::Random::Seed(SEED);
    engine::Audio::SetMasterVolume(1);
    // The shipped data, as a test that has not set folders of its own expects to find it.
    engine::Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
}

// The comma expression resets the globals before the Runtime is constructed; the constructor's
// body would be too late. platform_ is declared before runtime_, so it is ready first and outlives
// it.
RuntimeFixture::RuntimeFixture()
    : runtime_((ResetGlobals(), std::make_unique<engine::Runtime>())), rt(*runtime_) {
    engine::ConnectPlatform(rt, platform_);
}

RuntimeFixture::~RuntimeFixture() {
    runtime_.reset();
    ResetGlobals();
}

void RuntimeFixture::Frame(double dt) {
    platform_.next = dt;
    engine::RunFrame(rt, platform_);
}

void RuntimeFixture::Frames(int n, double dt) {
    for (int i = 0; i < n; ++i)
        Frame(dt);
}

void RuntimeFixture::AwayFor(double seconds) {
    engine::InputEvent away;
    away.type = engine::InputEvent::Type::Background;
    platform_.Inject(away);
    Frame(seconds);
    engine::InputEvent back;
    back.type = engine::InputEvent::Type::Foreground;
    platform_.Inject(back);
}

engine::GameObject* RuntimeFixture::Make(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = rt.CreateObject(name);
    if (parent) o->transform().SetParent(&parent->transform(), false);
    return o;
}

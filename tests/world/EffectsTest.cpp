// The self-running effects: the film overlay on real time, the projector's hum across scene
// loads, fireworks and their cannon.
#include "core/SceneResources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "support/RuntimeFixture.h"
#include "world/FireworkCannon.h"
#include "world/NoiseEffect.h"
#include "world/ProjectorEffect.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;

class EffectsTest : public RuntimeFixture {
protected:
    EffectsTest() {
        engine::Random::Seed(8);
        Make("Pool")->AddComponent<SceneResources>();
    }
    void StartPoint() { Frame(0); }
    ~EffectsTest() override { engine::Time::setTimeScale(1); }
};

TEST_F(EffectsTest, TheFilmOverlayTremblesDriftsAndJumpsOnRealTimeEvenWhenPaused) {
    auto material = std::make_shared<engine::Material>();
    material->shader = engine::ShaderKind::Overlay;
    auto* noise = Make("Overlay")->AddComponent<NoiseEffect>();
    noise->material = material;
    noise->lineVibrationRange = {0.004f, 0.004f};
    noise->lineSpeed = 0.01f;
    noise->dustUpdateSpeed = 10;
    StartPoint();
    engine::Time::setTimeScale(0);
    Frames(1, 0.04);
    std::vector<Vec2> dust;
    for (int i = 0; i < 30; ++i) {
        Frames(1, 0.04); // 1.24 s of real time in all, the game paused throughout
        EXPECT_EQ(engine::Time::deltaTime(), 0);
        Vec2 line = material->GetTextureOffset(NoiseEffect::LINE_TEXTURE);
        float now = engine::Time::realtimeSinceStartup();
        EXPECT_NEAR(line.x, 0.004f * std::sin(now * 10), 1e-6f);
        EXPECT_NEAR(line.y, 0.01f * now, 1e-5f);
        Vec2 d = material->GetTextureOffset(NoiseEffect::DUST_TEXTURE);
        if (dust.empty() || d != dust.back()) dust.push_back(d);
        EXPECT_LE(glm::length(d), 1 + 1e-5f);
    }
    // A jump whenever more than 0.1 s has passed since the last: every third 0.04 s frame.
    EXPECT_NEAR(static_cast<float>(dust.size()), 11, 1);
}

TEST_F(EffectsTest, TheFilmOverlayLeavesTheGameplaySequenceAlone) {
    engine::Random::Seed(8);
    const float expected = engine::Random::Value();
    engine::Random::Seed(8);
    auto material = std::make_shared<engine::Material>();
    auto* noise = Make("Overlay")->AddComponent<NoiseEffect>();
    noise->material = material;
    noise->lineVibrationRange = {0.001f, 0.009f};
    noise->dustUpdateSpeed = 10;
    StartPoint();
    Frames(60, 0.04); // many a tremble and a dust jump
    EXPECT_NE(material->GetTextureOffset(NoiseEffect::DUST_TEXTURE), Vec2(0, 0));
    EXPECT_EQ(engine::Random::Value(), expected);
}

TEST_F(EffectsTest, TheFilmOverlayDoesNotCountTheTimeInTheBackground) {
    auto material = std::make_shared<engine::Material>();
    auto* noise = Make("Overlay")->AddComponent<NoiseEffect>();
    noise->material = material;
    noise->lineSpeed = 0.01f;
    StartPoint();
    Frames(2, 0.05);
    float before = material->GetTextureOffset(NoiseEffect::LINE_TEXTURE).y;
    AwayFor(30);
    Frames(1, 0.05); // resumed: the time away is not counted
    float after = material->GetTextureOffset(NoiseEffect::LINE_TEXTURE).y;
    EXPECT_NEAR(after, before, 1e-6f);
    Frames(1, 0.05);
    EXPECT_NEAR(material->GetTextureOffset(NoiseEffect::LINE_TEXTURE).y - after, 0.01f * 0.05f,
                1e-5f);
}

class ProjectorTest : public EffectsTest {
protected:
    ProjectorEffect* MakeProjector() {
        engine::GameObject* o = Make("Projector");
        o->SetActive(false);
        source = o->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->volume = 0;
        auto* p = o->AddComponent<ProjectorEffect>();
        p->audioSource = source;
        p->loopClip = std::make_shared<engine::AudioClip>(1, 8000, std::vector<int16_t>(800, 0));
        o->SetActive(true);
        return p;
    }
    void Load(const char* name, int index) { rt.sceneLoaded.Raise(name, index); }
    engine::AudioSource* source = nullptr;
};

TEST_F(ProjectorTest, TheHumLoopsSurvivesLoadsAndFadesBetweenMenuAndMissionLevels) {
    ProjectorEffect* p = MakeProjector();
    StartPoint();
    Load("Boot", 0); // start-up: fades up to the menu level
    Frames(1, 0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_NEAR(source->volume, 0.05f, 1e-4f);
    Frames(1, 0.5);
    EXPECT_NEAR(source->volume, 0.1f, 1e-4f);
    struct Case {
        const char* scene;
        int index;
        float at, after; // volume half a second in, and at the end
    } cases[] = {
        {"Campaign", 2, 0.0625f, 0.025f}, // into a mission: down over 1 s of real time
        {"Campaign", 2, 0.025f, 0.025f},  // the same kind again: no fade
        {"MainMenu", 1, 0.0625f, 0.1f},   // back to the menu: up again
        {"MainMenu", 1, 0.1f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Load(c.scene, c.index);
        Frames(1, 0.5);
        EXPECT_NEAR(source->volume, c.at, 1e-4f);
        Frames(2, 0.5);
        EXPECT_NEAR(source->volume, c.after, 1e-4f);
    }
    // It is kept across scene switches, and the fade runs on real time, paused or not.
    EXPECT_TRUE(p->gameObject().scene() != nullptr);
    engine::Time::setTimeScale(0);
    Load("Campaign", 2);
    Frames(1); // the scale takes effect now
    Frames(3, 1.0 / 3);
    EXPECT_NEAR(source->volume, 0.025f, 1e-3f);
}

TEST_F(ProjectorTest, TheHumStartsAgainWhenItsSourceStops) {
    MakeProjector();
    Frames(1);
    source->Stop();
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
}

// --- fireworks ----------------------------------------------------------------------------

class FireworkTest : public EffectsTest {
protected:
    Firework* MakeFirework() {
        engine::GameObject* t = rt.CreateTemplateObject("Rocket");
        auto* f = t->AddComponent<Firework>();
        f->gravity = {0, -10, 0};
        f->autoRemoveTime = 0.5f;
        auto* sparks = Make("Sparks", t)->AddComponent<engine::ParticleEmitter>();
        sparks->playOnAwake = false;
        f->trailEffect = sparks;
        f->explosion = rt.CreateTemplateObject("Burst")->AddComponent<Effect>();
        return f;
    }
    engine::GameObject* ShownBurst() {
        engine::GameObject* o = rt.Find("Burst");
        return o && o->activeInHierarchy() ? o : nullptr;
    }
};

TEST_F(FireworkTest, ARocketFliesItsArcTrailingSparksBurstsAndGoesBackLater) {
    Firework* t = MakeFirework();
    Frames(1);
    Firework* f = t->Instantiate({0, 0, 0}, engine::math::Identity());
    f->Launch({0, 10, 2}, 0.45f);
    EXPECT_TRUE(f->trailEffect->isPlaying());
    Frames(1, 0.1);
    // Velocity first: (0, 9, 2) for 0.1 s.
    EXPECT_TRUE(engine::math::Approximately(f->position(), {0, 0.9f, 0.2f}));
    Frames(4, 0.1); // 0.5 s: past its 0.45 s
    EXPECT_EQ(f->impulse, Vec3(0));
    EXPECT_FALSE(f->trailEffect->isPlaying());
    ASSERT_NE(ShownBurst(), nullptr);
    EXPECT_TRUE(engine::math::Approximately(ShownBurst()->transform().position(), f->position()));
    EXPECT_TRUE(f->gameObject().activeSelf());
    Frames(6, 0.1); // the burst's 0.5 s later it is back in the pool
    EXPECT_FALSE(f->gameObject().activeSelf());
}

TEST_F(FireworkTest, ARocketLaunchedWithNoTimeBurstsInItsFirstFrame) {
    Firework* t = MakeFirework();
    Frames(1);
    Firework* f = t->Instantiate({0, 2, 0}, engine::math::Identity());
    f->Launch({0, 10, 0}, 0);
    Frames(1);
    EXPECT_NE(ShownBurst(), nullptr);
    EXPECT_TRUE(engine::math::Approximately(f->position(), {0, 2, 0}));
}

TEST_F(FireworkTest, TheCannonLaunchesFromItsPointsAtRandomIntervals) {
    Firework* t = MakeFirework();
    engine::GameObject* cannonObject = Make("Cannon");
    cannonObject->SetActive(false);
    auto* cannon = cannonObject->AddComponent<FireworkCannon>();
    engine::GameObject* a = Make("A", cannonObject);
    a->transform().setPosition({0, 0, -10});
    a->transform().setRotation(engine::math::Euler(-90, 0, 0)); // straight up
    engine::GameObject* b = Make("B", cannonObject);
    b->transform().setPosition({0, 0, 10});
    b->transform().setRotation(engine::math::Euler(-90, 0, 0));
    cannon->points = {&a->transform(), &b->transform()};
    cannon->mounts = {t};
    cannon->delay = {0.2f, 0.4f};
    cannon->force = {8, 8};
    cannon->lifeTime = {5, 5};
    cannon->scatter = 0.1f;
    t->gravity = Vec3(0);
    cannonObject->SetActive(true);
    Frames(1);
    // Each rocket looked at in the frame it was launched in: one frame of flight since.
    std::vector<const Firework*> seen;
    bool fromA = false, fromB = false;
    for (int i = 0; i < 100;
         ++i) { // 2 s of steps: the first launch at once, then every 0.2 to 0.4 s
        Frames(1);
        for (Firework* f : rt.FindObjectsOfType<Firework>()) {
            if (std::find(seen.begin(), seen.end(), f) != seen.end()) continue;
            seen.push_back(f);
            Vec3 launched = f->position() - f->impulse * 0.02f;
            bool nearA = std::abs(launched.z + 10) <= 0.1f + 1e-3f;
            bool nearB = std::abs(launched.z - 10) <= 0.1f + 1e-3f;
            EXPECT_TRUE(nearA || nearB) << launched.z;
            fromA |= nearA;
            fromB |= nearB;
            // Along the point's forward (up) plus the same scatter along z, at the speed of 8.
            EXPECT_NEAR(f->impulse.z, 8 * (launched.z - (nearA ? -10 : 10)), 1e-3f);
            EXPECT_NEAR(f->impulse.y, 8, 1e-3f);
            EXPECT_NEAR(launched.y, 0, 1e-4f);
        }
    }
    EXPECT_GE(seen.size(), 5u);
    EXPECT_LE(seen.size(), 11u);
    EXPECT_TRUE(fromA && fromB);
    auto problems = engine::TypeInfo::Validate(*cannon);
    EXPECT_TRUE(problems.empty());
    cannon->points.clear();
    cannon->delay = {0, 1};
    EXPECT_EQ(engine::TypeInfo::Validate(*cannon).size(), 2u);
    Frames(50); // an empty list at run time launches nothing and breaks nothing
}

} // namespace

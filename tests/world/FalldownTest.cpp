// The fall of a shot-down plane's wreck and of a cargo box: down to the ground, where each ends
// in its explosion and goes back to the pool.
#include "core/SceneResources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "support/RuntimeFixture.h"
#include "world/BoxFalldownAnimation.h"
#include "world/FalldownAnimation.h"
#include "world/GameWorldSpace.h"
#include "world/Landscape.h"

namespace {

using engine::Vec3;

class FalldownTest : public RuntimeFixture {
protected:
    FalldownTest() { Make("Pool")->AddComponent<SceneResources>(); }

    // Flat ground at y = `height` from z -50 to 50, and the playing field that knows it.
    void MakeGround(float height, bool fieldKnowsIt = true) {
        engine::GameObject* land = Make("Landscape");
        land->setTag(Landscape::TAG);
        Make("A", land)->transform().setPosition({0, height, -50});
        Make("B", land)->transform().setPosition({0, height, 50});
        auto* l = land->AddComponent<Landscape>();
        l->CalculateHeightMap();
        engine::GameObject* world = Make("World");
        world->setTag(GameWorldSpace::TAG);
        auto* space = world->AddComponent<GameWorldSpace>();
        if (fieldKnowsIt) space->landscape = l;
    }
    UnitExplosionAnimation* MakeBlastTemplate() {
        engine::GameObject* t = rt.CreateTemplateObject("Blast");
        auto* blast = t->AddComponent<UnitExplosionAnimation>();
        blast->autoRemove = false;
        return blast;
    }
    static engine::GameObject* Shown(engine::Runtime& rt, const std::string& name) {
        engine::GameObject* o = rt.Find(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
};

TEST_F(FalldownTest, AWreckTrailsSmokeNosesOverAndExplodesOnTheGround) {
    MakeGround(-5);
    engine::GameObject* t = rt.CreateTemplateObject("Wreck");
    auto* wreckT = t->AddComponent<FalldownAnimation>();
    wreckT->planeExplosionAnimation = MakeBlastTemplate();
    engine::GameObject* smokeObject = Make("Smoke", t);
    auto* smoke = smokeObject->AddComponent<engine::ParticleEmitter>();
    smoke->playOnAwake = false;
    wreckT->smokeEffect = smoke;
    Frames(1);

    FalldownAnimation* wreck = wreckT->Instantiate({0, 2, 0}, engine::math::Identity());
    auto* wreckSmoke = wreck->smokeEffect.get();
    ASSERT_NE(wreckSmoke, nullptr);
    EXPECT_TRUE(wreckSmoke->isPlaying());
    Frames(10, 1.0 / 30);
    // Still flying forward, but the nose is going down.
    EXPECT_GT(wreck->position().z, 1);
    EXPECT_LT(wreck->forward().y, -0.2f);
    EXPECT_LT(wreck->position().y, 2);
    float lastY = wreck->position().y;
    int frames = 0;
    while (wreck->gameObject().activeSelf() && frames < 300) {
        Frames(1, 1.0 / 30);
        ++frames;
        if (wreck->gameObject().activeSelf()) {
            EXPECT_LT(wreck->position().y, lastY);
            lastY = wreck->position().y;
        }
    }
    ASSERT_FALSE(wreck->gameObject().activeSelf()) << "the wreck never reached the ground";
    EXPECT_FALSE(wreckSmoke->isPlaying());
    engine::GameObject* blast = Shown(rt, "Blast");
    ASSERT_NE(blast, nullptr);
    EXPECT_LT(blast->transform().position().y, -4.5f);
    EXPECT_GT(blast->transform().position().y, -5.6f);
    // Taken again, the same wreck smokes afresh.
    EXPECT_EQ(wreckT->Instantiate({0, 2, 0}, engine::math::Identity()), wreck);
    EXPECT_TRUE(wreckSmoke->isPlaying());
}

TEST_F(FalldownTest, ABoxFallsStraightDownAndBurstsOnTheGround) {
    MakeGround(0);
    engine::GameObject* t = rt.CreateTemplateObject("Box");
    auto* boxT = t->AddComponent<BoxFalldownAnimation>();
    boxT->gravity = 2;
    boxT->centerOffset = {0, -0.5f, 0};
    engine::GameObject* burstT = rt.CreateTemplateObject("Burst");
    boxT->explosionEffect = burstT->AddComponent<Effect>();
    Frames(1);
    BoxFalldownAnimation* box = boxT->Instantiate({0, 1.5f, 3}, engine::math::Identity());
    Frames(1, 0.25); // frames of 0.25 s: 0.5 down each
    EXPECT_TRUE(engine::math::Approximately(box->position(), {0, 1, 3}));
    Frames(1, 0.25); // its bottom at 0: not above the ground any more
    EXPECT_TRUE(box->gameObject().activeSelf());
    Frames(1, 0.25);
    EXPECT_FALSE(box->gameObject().activeSelf());
    engine::GameObject* burst = Shown(rt, "Burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(engine::math::Approximately(burst->transform().position(), {0, 0.5f, 3}));
}

TEST_F(FalldownTest, WithoutAFieldThatKnowsTheGroundFallersStillLand) {
    // First no landscape at all: the ground is y = 0. Then a landscape the field does not know,
    // found by its tag.
    struct Case {
        const char* what;
        bool landscape;
        float ground;
    } cases[] = {{"no landscape: y = 0", false, 0}, {"the landscape found by its tag", true, -3}};
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.landscape) MakeGround(c.ground, false);
        engine::GameObject* o = Make("Box");
        auto* box = o->AddComponent<BoxFalldownAnimation>();
        box->gravity = 10;
        o->transform().setPosition({0, 2, 0});
        for (int i = 0; i < 200 && o->activeSelf(); ++i)
            Frames(1, 0.05);
        EXPECT_FALSE(o->activeSelf());
        EXPECT_LE(o->transform().position().y, c.ground);
        EXPECT_GT(o->transform().position().y, c.ground - 0.6f);
    }
}

} // namespace

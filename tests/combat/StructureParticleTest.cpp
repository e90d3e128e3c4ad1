// Debris pieces of a collapse: thrown once, they fly, tumble, lie still on their ground height
// with the place and turn they landed with, and are hidden when their life time is over.
#include "combat/StructureParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class StructureParticleTest : public RuntimeFixture {
protected:
    StructureParticle* Piece(Vec3 at, float mass = 1) {
        GameObject* o = rt.CreateObject("Piece");
        o->transform().setPosition(at);
        auto* p = o->AddComponent<StructureParticle>();
        p->mass = mass;
        p->groundHeigth = -5;
        return p;
    }
};

TEST_F(StructureParticleTest, ThrownUpItRisesFallsAndLiesStillWhereItLands) {
    StructureParticle* p = Piece({0, -5, 0});
    p->Init({0, 5, 1}, 3, {0, -9.8f, 0}, 180);
    const float dt = 0.02f;
    float apex = -5;
    int steps = 0;
    Quat landedTurn{};
    Vec3 landedAt{};
    while (steps < 200) {
        ASSERT_TRUE(p->UpdateParticle(dt));
        ++steps;
        apex = std::max(apex, p->position().y);
        if (p->impulse == Vec3(0)) {
            landedAt = p->position();
            landedTurn = p->rotation();
            break;
        }
        if (steps > 1) {
            EXPECT_GT(math::Angle(p->rotation(), math::Identity()), 0.1f)
                << "it tumbles while it flies";
        }
    }
    // The stepped flight: v grows by g dt before each move, so the apex is a little below
    // the continuous 5^2 / 2g = 1.276.
    EXPECT_NEAR(apex + 5, 1.226f, 0.01f);
    EXPECT_NEAR(steps * dt, 1.02f, 0.04f);
    EXPECT_FLOAT_EQ(landedAt.y, -5);
    EXPECT_GT(landedAt.z, 0.9f);
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(p->UpdateParticle(dt));
    EXPECT_TRUE(math::Approximately(p->position(), landedAt));
    EXPECT_LT(math::Angle(p->rotation(), landedTurn), 1e-3f) << "no tumbling on the ground";
}

TEST_F(StructureParticleTest, LifeTimeOverHidesItForGoodAndAThrowIsOnce) {
    StructureParticle* p = Piece({0, 0, 0});
    p->Init({0, 0, 1}, 0.09f, {0, -9.8f, 0}, 0);
    int alive = 0;
    while (p->UpdateParticle(0.02f))
        ++alive;
    EXPECT_EQ(alive, 4) << "0.09 s of 0.02 s steps: the one past it ends";
    EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_FALSE(p->UpdateParticle(0.02f));
    p->Init({0, 1, 0}, 0.1f, {0, -9.8f, 0}, 0);
    EXPECT_FALSE(p->UpdateParticle(0.02f)) << "the timer is not reset: thrown once";
}

TEST_F(StructureParticleTest, HeavierPiecesFallFaster) {
    StructureParticle* light = Piece({0, 0, 0}, 1);
    StructureParticle* heavy = Piece({0, 0, 5}, 2);
    for (StructureParticle* p : {light, heavy})
        p->Init({0, 0, 0.001f}, 5, {0, -1, 0}, 90);
    for (int i = 0; i < 10; ++i) {
        light->UpdateParticle(0.02f);
        heavy->UpdateParticle(0.02f);
    }
    EXPECT_LT(heavy->position().y, light->position().y);
    EXPECT_NEAR(heavy->impulse.y, 2 * light->impulse.y, 1e-4f);
}

} // namespace

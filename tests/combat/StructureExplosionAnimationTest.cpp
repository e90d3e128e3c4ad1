// A structure coming apart as its health falls: pieces released in order and never again,
// thrown away from the blast centre, hidden at once when not animated, and driven by the
// target's armor when one is linked.
#include "combat/StructureExplosionAnimation.h"

#include "WeaponsFixture.h"
#include "engine/core/Random.h"

namespace {

using engine::Vec3;

class StructureExplosionAnimationTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        building = Object("Barracks", {0, 0, 10});
        building->SetActive(false);
        collapse = building->AddComponent<StructureExplosionAnimation>();
        collapse->force = {2, 2};
        collapse->lifeTime = {10, 10};
        collapse->gravity = Vec3(0);
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* piece = Object("Piece" + std::to_string(i));
            piece->transform().SetParent(&building->transform(), false);
            piece->transform().setLocalPosition({0, 1, static_cast<float>(i) - 3.5f});
            auto* p = piece->AddComponent<StructureParticle>();
            p->groundHeigth = -100;
            collapse->particles.emplace_back(p);
        }
    }
    StructureParticle* Piece(int i) { return collapse->particles[static_cast<size_t>(i)].get(); }
    engine::GameObject* building = nullptr;
    StructureExplosionAnimation* collapse = nullptr;
};

TEST_F(StructureExplosionAnimationTest, FallingHealthReleasesMorePiecesThatNeverComeBack) {
    building->SetActive(true);
    Frame();
    // Aimed from (0, -1, 10): piece 0 at (0, 1, 6.5) flies up and back.
    EXPECT_NEAR(glm::length(Piece(0)->impulse - 2.0f * engine::math::Normalize({0, 2, -3.5f})), 0,
                1e-4f);
    collapse->SetState(0.75f, true);
    EXPECT_EQ(collapse->currentState, 2);
    ASSERT_EQ(collapse->activeParticle.size(), 2u);
    collapse->SetState(0.5f, true);
    EXPECT_EQ(collapse->currentState, 4);
    EXPECT_EQ(collapse->activeParticle.size(), 4u);
    Vec3 before = Piece(2)->position();
    Frame();
    EXPECT_GT(glm::length(Piece(2)->position() - before), 0.03f);
    Vec3 still = Piece(4)->position();
    Frame();
    EXPECT_EQ(Piece(4)->position(), still);
    // Health back up (a repair) releases nothing and takes nothing back.
    collapse->SetState(1, true);
    EXPECT_EQ(collapse->currentState, 0);
    EXPECT_EQ(collapse->activeParticle.size(), 4u);
    collapse->SetState(0.5f, true); // pieces 0..3 again: each is in the list once more
    EXPECT_EQ(collapse->currentState, 4);
}

TEST_F(StructureExplosionAnimationTest, NotAnimatedPiecesAreHiddenAtOnce) {
    building->SetActive(true);
    Frame();
    collapse->SetState(0, false);
    EXPECT_EQ(collapse->currentState, 8);
    EXPECT_TRUE(collapse->activeParticle.empty());
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(Piece(i)->gameObject().activeSelf()) << i;
}

TEST_F(StructureExplosionAnimationTest, ALinkedTargetsArmorDrivesTheCollapse) {
    RecordingTarget* target = Victim("Target", {0, 0, 10}, "Foe", 80);
    collapse->target = target;
    building->SetActive(true);
    Frame();
    target->armor.Apply(30); // 50 of 80 left: 0.625 → 3 of 8 pieces
    EXPECT_EQ(collapse->currentState, 3);
    EXPECT_EQ(collapse->activeParticle.size(), 3u);
    target->armor.Apply(50); // used up: every piece
    EXPECT_EQ(collapse->currentState, 8);
}

TEST_F(StructureExplosionAnimationTest, PiecesLeaveTheFlightAtTheEndOfTheirLife) {
    collapse->lifeTime = {0.05f, 0.05f};
    building->SetActive(true);
    Frame();
    collapse->SetState(0, true);
    Frames(4);
    EXPECT_TRUE(collapse->activeParticle.empty());
    EXPECT_FALSE(Piece(7)->gameObject().activeSelf());
}

} // namespace

// A seeded run is the same in every build: each piece draws its life, then its force (then its
// spin), whichever order the compiler gives the arguments of one call.
TEST_F(StructureExplosionAnimationTest, PiecesDrawLifeThenForceInEveryBuild) {
    collapse->force = {1, 3};
    collapse->lifeTime = {5, 15};
    engine::Random::Seed(11);
    building->SetActive(true);
    Frame();
    engine::Random::Seed(11);
    for (int i = 0; i < 8; ++i) {
        const float life = collapse->lifeTime.random();
        const float force = collapse->force.random();
        engine::Random::Rotation();
        EXPECT_FLOAT_EQ(Piece(i)->lifeTime, life) << i;
        EXPECT_NEAR(glm::length(Piece(i)->impulse), force, 1e-4f) << i;
    }
}

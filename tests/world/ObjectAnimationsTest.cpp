// Small animations of single parts: the recoil's kick and return, the sway between two
// directions, and a pickup's rise, bob and sway.
#include "engine/core/Random.h"
#include "support/RuntimeFixture.h"
#include "world/BonusFlyAnimation.h"
#include "world/PingPongRotateAnimation.h"
#include "world/RecoilAnimation.h"

#include <cmath>

namespace {

using engine::Vec3;

// The distance is strictly below the tolerance over all three axes together, so one NaN component
// is enough to make the comparison false and fail the check.
bool Near(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    return glm::length(a - b) < tolerance;
}

class ObjectAnimationsTest : public RuntimeFixture {
protected:
    // Runs the components' starts without moving game time on. Call it after the fields are set,
    // so that the times counted by a test begin at exactly zero.
    void StartPoint() { Frame(0); }
};

TEST_F(ObjectAnimationsTest, ARecoilKicksOnPlayAndSlidesHomeOverItsTime) {
    engine::GameObject* barrel = Make("Barrel");
    barrel->transform().setLocalPosition({0, 1, 2});
    auto* recoil = barrel->AddComponent<RecoilAnimation>();
    recoil->force = {0, 0, -0.4f};
    recoil->time = 0.1f;
    StartPoint();
    Frames(3); // no shot yet: the barrel stays at rest
    EXPECT_TRUE(Near(barrel->transform().localPosition(), {0, 1, 2}));
    recoil->Play();
    // The whole kick lands inside Play, before any frame runs: 2 - 0.4 = 1.6 along z, measured
    // from the rest position and not from the origin.
    EXPECT_TRUE(Near(barrel->transform().localPosition(), {0, 1, 1.6f}));
    // Half of the 0.1 s has passed, so half of the kick is left: 2 - 0.2 = 1.8.
    Frames(1, 0.05);
    EXPECT_TRUE(Near(barrel->transform().localPosition(), {0, 1, 1.8f}));
    // This brings the time to 0.15 s, past the 0.1 s of the slide. The barrel has to stop at its
    // rest position and not run on beyond it.
    Frames(2, 0.05);
    EXPECT_TRUE(Near(barrel->transform().localPosition(), {0, 1, 2}));
}

TEST_F(ObjectAnimationsTest, ARecoilWithNoTimeStaysKicked) {
    engine::GameObject* barrel = Make("Barrel");
    auto* recoil = barrel->AddComponent<RecoilAnimation>();
    recoil->force = {0, 0, -0.4f};
    // With a time of zero there is no slide home, so the full -0.4 is still there after five
    // frames.
    recoil->time = 0;
    StartPoint();
    recoil->Play();
    Frames(5);
    EXPECT_TRUE(Near(barrel->transform().localPosition(), {0, 0, -0.4f}));
}

TEST_F(ObjectAnimationsTest, ASwaySwingsItsUpDirectionBetweenTheTwoEnds) {
    engine::GameObject* beam = Make("Beam");
    auto* sway = beam->AddComponent<PingPongRotateAnimation>();
    sway->rotateAngle = 30;
    sway->rotateSpeed = 1;
    StartPoint();
    // Pitched +30 about x, up leans toward +z; -30 toward -z.
    EXPECT_TRUE(Near(sway->vectorStart, {0, 0.866f, 0.5f}));
    // With a unit up vector, 0.866 is cos 30 and 0.5 is sin 30. The two ends differ only in the
    // sign of z.
    EXPECT_TRUE(Near(sway->vectorEnd, {0, 0.866f, -0.5f}));
    struct Case {
        double time;
        Vec3 up;
    };
    // The game time reached so far. Each case advances only by the difference, so the cases must
    // stay in ascending order.
    double at = 0;
    // At speed 1 one swing takes a second: upright at 0.5, the far end at 1.0, upright again at
    // 1.5 and back at the first end at 2.0.
    for (Case c : {Case{0.5, {0, 1, 0}}, Case{1.0, {0, 0.866f, -0.5f}}, Case{1.5, {0, 1, 0}},
                   Case{2.0, {0, 0.866f, 0.5f}}}) {
        SCOPED_TRACE(c.time);
        Frames(2, (c.time - at) / 2); // a frame counts at most a third of a second
        at = c.time;
        EXPECT_TRUE(Near(beam->transform().up(), c.up, 1e-3f));
    }
}

TEST_F(ObjectAnimationsTest, APickupRisesToItsHeightThenBobsAboveIt) {
    engine::GameObject* bonus = Make("Bonus");
    bonus->transform().setPosition({0, 0, 3});
    auto* fly = bonus->AddComponent<BonusFlyAnimation>();
    fly->force = {0, 2, 0};
    fly->maxHeight = 1;
    fly->driftSpeed = 2;
    fly->driftScale = 0.5f;
    StartPoint();
    Frames(5, 0.1); // 0.2 a frame: at 1.0 after five
    EXPECT_NEAR(bonus->transform().position().y, 1, 1e-4f);
    // The fifth move reaches the height, but the state has not changed yet: it takes the next
    // frame to find the pickup no longer below.
    EXPECT_EQ(fly->state, 0);
    Frames(1, 0.1); // no longer below: hovering from now on
    EXPECT_EQ(fly->state, 1);
    Frames(1, 0.1);
    // One frame of hovering: sin(2 * 0.1) * 0.5 is about 0.099, so y is about 1.099. The absolute
    // value keeps the bob from dipping below the height reached.
    EXPECT_NEAR(bonus->transform().position().y, 1 + std::abs(std::sin(0.2f)) * 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(bonus->transform().position().z, 3);
}

TEST_F(ObjectAnimationsTest, APickupWithARandomHeightDrawsANewOneOnEachEnabling) {
    engine::Random::Seed(9);
    engine::GameObject* bonus = Make("Bonus");
    // Switched off before the component is added, so the first pass of the loop is also the
    // component's first enabling.
    bonus->SetActive(false);
    auto* fly = bonus->AddComponent<BonusFlyAnimation>();
    fly->randomHeight = true;
    fly->heightInterval = {1, 4};
    std::vector<float> heights;
    for (int i = 0; i < 3; ++i) {
        bonus->SetActive(true);
        heights.push_back(fly->maxHeight);
        EXPECT_EQ(fly->state, 0);
        EXPECT_TRUE(fly->heightInterval.Contain(fly->maxHeight));
        bonus->SetActive(false);
    }
    // The seed fixes the draws, so two neighbouring heights cannot turn out equal by chance in one
    // run and not in another.
    EXPECT_NE(heights[0], heights[1]);
    EXPECT_NE(heights[1], heights[2]);
}

TEST_F(ObjectAnimationsTest, APickupsModelSwaysWhileItRises) {
    engine::GameObject* bonus = Make("Bonus");
    engine::GameObject* model = Make("Model", bonus);
    auto* fly = bonus->AddComponent<BonusFlyAnimation>();
    fly->view = &model->transform();
    fly->maxHeight = 10;
    fly->rotateAngle = 20;
    StartPoint();
    Frames(2, 0.25); // game time 0.5: halfway through the swing
    EXPECT_TRUE(Near(model->transform().up(), {0, 1, 0}, 1e-3f));
    Frames(2, 0.25);
    // At 1.0 s the swing is at an end. The angle has no sign, so a tilt of 20 degrees to either
    // side passes.
    EXPECT_NEAR(engine::math::Angle(model->transform().up(), {0, 1, 0}), 20, 1e-2f);
}

} // namespace

// A plane's model banks with its climb or dive command and levels when flying straight.
#include "flight/PlaneIdleAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "support/RuntimeFixture.h"

namespace {

// Hands the animation whatever the test stores in command, so the bank can be checked without any
// flight code moving the plane.
class SteeredStub : public Movement {
    SKY_COMPONENT(SteeredStub, Movement)
public:
    engine::Vec3 command{0};
    engine::Vec3 steering() const override { return command; }
};
SKY_REFLECT(SteeredStub) {}

class PlaneIdleAnimationTest : public RuntimeFixture {};

TEST_F(PlaneIdleAnimationTest, PlaneModelBanksWithTheStickAndLevelsWhenStraight) {
    engine::GameObject* plane = Make("Plane");
    auto* movement = plane->AddComponent<SteeredStub>();
    engine::GameObject* model = Make("Model", plane);
    // The 40 degree roll has to be there before the component is added; otherwise the identity
    // check below would hold without any reset.
    model->transform().setLocalRotation(engine::math::Euler(0, 0, 40));
    auto* bank = model->AddComponent<PlaneIdleAnimation>();
    EXPECT_EQ(engine::math::Angle(model->transform().localRotation(), engine::math::Identity()),
              0); // reset when enabled
    bank->movement = movement;
    movement->command = {0, 1, 0};
    Frames(1);
    Frames(1, 0.1); // half the way toward a 10 degree roll
    EXPECT_NEAR(model->transform().localEulerAngles().z, 5, 1e-2f);
    // Each 0.1 s frame halves the remaining gap, so ten more leave 5/1024, about 0.005 degrees.
    Frames(10, 0.1);
    EXPECT_NEAR(model->transform().localEulerAngles().z, 10, 1e-2f);
    movement->command = {0, -0.5f, 0};
    Frames(20, 0.1);
    // Half a dive command gives half the roll the other way: -5 degrees, read back as 355.
    EXPECT_NEAR(model->transform().localEulerAngles().z, 355, 1e-2f);
    movement->command = {0, 0, 0};
    Frames(20, 0.1);
    EXPECT_NEAR(engine::math::Angle(model->transform().localRotation(), engine::math::Identity()),
                0, 1e-2f);
}

} // namespace

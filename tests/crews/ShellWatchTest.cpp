// Where the autopilot sees an aimed shell going: along its arc, then where it bursts; and where
// a burst of the gun would meet one that comes on nearly as fast as the bullets.
#include "crews/ShellWatch.h"

#include "combat/AimShell.h"
#include "engine/core/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

class ShellWatchTest : public RuntimeFixture {
protected:
    // A shell coming straight at the origin down the z axis from z 20, at 20 units a second.
    AimShell& Incoming() {
        engine::GameObject* o = rt.CreateObject("Shell");
        o->setTag("Foe");
        o->transform().setPosition({0, 0, 20});
        auto* shell = o->AddComponent<AimShell>();
        shell->quadBez = QuadBez({0, 0, 20}, {0, 0, 10}, {0, 0, 0});
        shell->time = 1;
        shell->timer = 0;
        return *shell;
    }
};

TEST_F(ShellWatchTest, AheadFollowsTheArcThenStaysWhereItBursts) {
    AimShell& shell = Incoming();
    EXPECT_NEAR(ShellWatch::Ahead(shell, 0.25f).z, 15, 1e-4f);
    EXPECT_NEAR(ShellWatch::Ahead(shell, 3).z, 0, 1e-4f) << "past the arc's end";
    shell.timer = 0.5f;
    EXPECT_NEAR(ShellWatch::Ahead(shell, 0.25f).z, 5, 1e-4f) << "from where it is now";
}

TEST_F(ShellWatchTest, TheBurstMeetsItWhereBothArriveTogether) {
    AimShell& shell = Incoming();
    // 20 - 20 t = 28 t: they meet at t = 5/12, z = 11.67. A guess from its distance now (20/28
    // of a second ahead) would aim 5.7 units short.
    Vec3 at{0};
    ASSERT_TRUE(ShellWatch::Meets(shell, Vec3(0), 28, 15, at));
    EXPECT_NEAR(at.z, 11.67f, 0.5f);
    EXPECT_FALSE(ShellWatch::Meets(shell, Vec3(0), 28, 9, at)) << "they meet out of reach";
}

TEST_F(ShellWatchTest, OnlyTheSidesShellsInFlightAreWatched) {
    AimShell& shell = Incoming();
    EXPECT_TRUE(ShellWatch::InFlight(shell, "Foe"));
    EXPECT_FALSE(ShellWatch::InFlight(shell, "Friend"));
    shell.timer = 1;
    EXPECT_FALSE(ShellWatch::InFlight(shell, "Foe")) << "its arc has run out";
}

} // namespace

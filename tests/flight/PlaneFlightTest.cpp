// The plane flight law: arcs about a centre in the plane's own frame, straight flight held in
// the play plane.
#include "flight/PlaneFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks the flight law on bare transforms, with no frames run. Turn is tested alone with an angle
// in degrees, then Step, which picks an arc or straight flight from the command and works out
// angle and distance from the time step. Expected poses are worked out by hand, rounded to about
// four decimals, hence the tolerance.
constexpr float EPS = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, float eps = EPS) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class PlaneFlightTest : public RuntimeFixture {
protected:
    Transform& Plane(Vec3 euler = Vec3(0)) {
        GameObject* o = rt.CreateObject("Plane");
        o->transform().setEulerAngles(euler);
        return o->transform();
    }
};

struct TurnCase {
    const char* name;
    Vec3 euler;
    float d;
    float degrees;
    Vec3 position;
    Vec3 forward;
};

// The command scales the radius but not the angle. At d 1 the radius is 3, so 30 degrees gives z =
// 3 * sin 30 = 1.5 and y = 3 * (1 - cos 30) = 0.4019; at d 0.5 both halve while the nose still
// pitches 30 degrees.
TEST_F(PlaneFlightTest, TurnRotatesAboutTheCentreOnThePlanesOwnUpSide) {
    // rotateRadius 3: centre = up * d * 3, axis = right * -d.
    const TurnCase cases[] = {
        {"full climb", {0, 0, 0}, 1, 30, {0, 0.4019f, 1.5f}, {0, 0.5f, 0.866f}},
        {"half command, half radius", {0, 0, 0}, 0.5f, 30, {0, 0.2010f, 0.75f}, {0, 0.5f, 0.866f}},
        {"tiny command, same pitch rate",
         {0, 0, 0},
         0.03f,
         30,
         {0, 0.0121f, 0.045f},
         {0, 0.5f, 0.866f}},
        {"full dive", {0, 0, 0}, -1, 30, {0, -0.4019f, 1.5f}, {0, -0.5f, 0.866f}},
        {"facing -z climbs too", {0, 180, 0}, 1, 30, {0, 0.4019f, -1.5f}, {0, 0.5f, -0.866f}},
        {"facing -z dives", {0, 180, 0}, -1, 30, {0, -0.4019f, -1.5f}, {0, -0.5f, -0.866f}},
        {"a whole turn comes back", {0, 0, 0}, 1, 360, {0, 0, 0}, {0, 0, 1}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so no pose carries over.
        Transform& plane = Plane(c.euler);
        PlaneFlight::Turn(plane, c.d, 3, c.degrees);
        ExpectNear(plane.position(), c.position);
        ExpectNear(plane.forward(), c.forward);
    }
}

TEST_F(PlaneFlightTest, ZeroCommandInTheTurnLeavesPoseUnchanged) {
    Transform& plane = Plane({20, 0, 0});
    plane.setPosition({0, 1, 2});
    Quat before = plane.rotation();
    PlaneFlight::Turn(plane, 0, 3, 30);
    ExpectNear(plane.position(), {0, 1, 2});
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(plane.rotation(), before)), 1.f, 1e-6f);
}

TEST_F(PlaneFlightTest, StraightStepFliesAlongTheNoseAndReturnsToThePlayPlane) {
    Transform& plane = Plane({330, 0, 0}); // climbing 30 degrees toward +z
    plane.setPosition({0.7f, 1, 2});
    // Speed 6 for 0.5 s is 3 units along the nose: 1.5 up and 2.598 forward, while x goes from 0.7
    // to 0.
    PlaneFlight::Step(plane, Vec3(0), 6, 120, 3, 0.5f);
    ExpectNear(plane.position(), {0, 1 + 1.5f, 2 + 2.598f});
}

TEST_F(PlaneFlightTest, TurningStepLeavesDepthAlone) {
    Transform& plane = Plane();
    plane.setPosition({0.7f, 0, 0});
    PlaneFlight::Step(plane, {0, 1, 0}, 6, 120, 3, 0.25f); // 30 degrees
    ExpectNear(plane.position(), {0.7f, 0.4019f, 1.5f});
}

TEST_F(PlaneFlightTest, CommandsBelowTheZeroToleranceFlyStraight) {
    Transform& plane = Plane();
    // The pitch rate ignores the command's size, so treating this as a turn would swing the nose
    // by 60 degrees.
    PlaneFlight::Step(plane, {0, 5e-6f, 0}, 6, 120, 3, 0.5f);
    ExpectNear(plane.position(), {0, 0, 3});
    ExpectNear(plane.forward(), {0, 0, 1});
}

TEST_F(PlaneFlightTest, AMinuteOfTurningKeepsTheOrientationUnit) {
    Transform& plane = Plane();
    // 3600 steps of 2 degrees make 20 full turns, enough for rounding errors to add up if the
    // rotation drifted from unit length.
    for (int i = 0; i < 3600; ++i)
        PlaneFlight::Step(plane, {0, 1, 0}, 6, 120, 3, 1.f / 60);
    EXPECT_NEAR(glm::length(plane.forward()), 1.f, 1e-6f);
    EXPECT_NEAR(glm::length(plane.rotation()), 1.f, 1e-6f);
}

} // namespace

/*
 * Checks the engine's rotation, interpolation, angle and smoothing functions against tables of
 * worked values and against identities that must hold for any input. The table tests trace the row
 * they are on, so a failure names its input. Rotations are mostly compared by where they send the
 * axes, because one rotation has several Euler triples and two quaternions. Throughout, +z is
 * forward, +y up and +x right, and a positive pitch lowers the nose. Tests of rotation around a
 * point work on scene nodes made by the runtime fixture, the others on plain values.
 */
#include "engine/core/Math.h"

#include "engine/core/Transform.h"
#include "support/Matchers.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
namespace math = engine::math;
using skyreel_test::VecNear;

// For lengths and coordinates; kAngleTol below is in degrees.
constexpr float kTol = 1e-4f;
constexpr float kAngleTol = 1e-3f;
constexpr float kC30 = 0.8660254f; // cos 30
constexpr float kC10 = 0.9848078f; // cos 10
constexpr float kS10 = 0.1736482f; // sin 10
constexpr float kR2 = 0.7071068f;  // 1 / sqrt 2

std::string Str(Vec3 v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

// Read-back angles carry rounding (359.9999 for 0), so they are compared around the circle.
void ExpectAngleNear(float actual, float expected, const char* what) {
    EXPECT_LE(std::abs(math::DeltaAngle(actual, expected)), kAngleTol)
        << what << ": " << actual << " vs " << expected;
}

// Stricter than comparing rotations: it fails when the same rotation is read back as another
// triple, such as (100, 0, 0) in place of (80, 180, 180).
void ExpectEulerNear(Vec3 actual, Vec3 expected) {
    ExpectAngleNear(actual.x, expected.x, "pitch");
    ExpectAngleNear(actual.y, expected.y, "yaw");
    ExpectAngleNear(actual.z, expected.z, "roll");
}

// Two rotations are the same when they agree on two axes; comparing components would also
// have to allow q against -q.
void ExpectSameRotation(Quat actual, Quat expected) {
    // Forward and up fix the third axis, since right is up x forward.
    EXPECT_THAT(math::Forward(actual), VecNear(math::Forward(expected))) << "forward";
    EXPECT_THAT(math::Up(actual), VecNear(math::Up(expected))) << "up";
}

// ---------------------------------------------------------------------------------------
// Euler angles

TEST(MathEuler, TableOfDirectionsAndReadBack) {
    struct Case {
        Vec3 euler, forward, up, right, readBack;
    };
    // A pitch past the vertical is read back from the other side: 100 becomes 180 - 100 = 80, with
    // yaw and roll turned by 180. In the row (90, 90, 0) forward is vertical, where yaw and roll
    // turn about the same line, so the whole turn is read back as yaw and roll is 0.
    const Case cases[] = {
        {{30, 0, 0}, {0, -0.5f, kC30}, {0, kC30, 0.5f}, {1, 0, 0}, {30, 0, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {0, 90, 0}},
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 90}},
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}, {90, 90, 0}},
        {{100, 0, 0}, {0, -kC10, -kS10}, {0, -kS10, kC10}, {1, 0, 0}, {80, 180, 180}},
        {{330, 180, 180}, {0, 0.5f, -kC30}, {0, -kC30, -0.5f}, {1, 0, 0}, {330, 180, 180}},
        {{0, 270, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 270, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Euler " + Str(c.euler));
        const Quat q = math::Euler(c.euler);
        EXPECT_THAT(math::Forward(q), VecNear(c.forward)) << "forward";
        EXPECT_THAT(math::Up(q), VecNear(c.up)) << "up";
        EXPECT_THAT(math::Right(q), VecNear(c.right)) << "right";
        const Vec3 back = math::ToEuler(q);
        ExpectEulerNear(back, c.readBack);
        ExpectSameRotation(math::Euler(back), q);
    }
}

TEST(MathEuler, ReadBackOfAGridRebuildsTheRotationInRange) {
    for (float x = 0; x < 360; x += 30) {
        for (float y = 0; y < 360; y += 45) {
            for (float z = 0; z < 360; z += 60) {
                const Vec3 e(x, y, z);
                SCOPED_TRACE("Euler " + Str(e));
                const Quat q = math::Euler(e);
                const Vec3 back = math::ToEuler(q);
                // Compares rotations, not triples, because many grid points lie outside the
                // read-back pitch range and return as a different triple.
                ExpectSameRotation(math::Euler(back), q);
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(back[i], 0.0f);
                    // The upper end is excluded, so an angle a hair below 0 must not come back as
                    // 360: in float, -0.000001 + 360 rounds to exactly 360.
                    EXPECT_LT(back[i], 360.0f);
                }
                // Pitch is read back in 0 to 90 or 270 to 360, with 0.001 of slack at the
                // vertical.
                EXPECT_FALSE(back.x > 90.001f && back.x < 269.999f) << "pitch " << back.x;
            }
        }
    }
}

TEST(MathEuler, VerticalForwardJustPastUnitReadsBackWithoutNaN) {
    // Slightly over-long E(90, 0, 0): forward comes out as (0, -1.0000001, ...).
    const Quat unit = math::Euler(90, 0, 0);
    // The y of forward is quadratic in the quaternion's components, so scaling them by s scales it
    // by s squared, just over 1.
    const float s = std::sqrt(1.0000002f);
    const Quat q = math::MakeQuat(unit.x * s, unit.y * s, unit.z * s, unit.w * s);
    // Makes sure the input really passes -1. Otherwise the NaN check below would pass without
    // testing anything: an arc sine or arc cosine beyond 1 gives NaN.
    ASSERT_LT(math::Forward(q).y, -1.0f);
    const Vec3 back = math::ToEuler(q);
    ASSERT_FALSE(std::isnan(back.x) || std::isnan(back.y) || std::isnan(back.z));
    ExpectAngleNear(back.x, 90, "pitch");
    EXPECT_EQ(back.z, 0.0f);
}

// ---------------------------------------------------------------------------------------
// Composition and rotating around a point

// Rotating around a point is the scene node's own operation (Transform::RotateAround), tested
// on a real node: position <- c + R (position - c); rotation <- R (x) rotation.
class MathRotateAround : public RuntimeFixture {
protected:
    // Makes a new node on each call. The tables count on it starting at the origin without
    // rotation.
    engine::Transform& Node() { return Make("Node")->transform(); }
};

TEST(MathCompose, OwnAxesActFirstWorldAxesLast) {
    const Quat node = math::Euler(0, 90, 0);
    const Quat pitch = math::Euler(30, 0, 0);
    // Compose applies its second argument first. Here the pitch gives (0, -0.5, 0.866) and the yaw
    // of 90 then carries +z to +x. In the other order the yaw puts forward on +x, the pitch axis
    // itself, so the pitch leaves it alone.
    EXPECT_THAT(math::Forward(math::Compose(node, pitch)), VecNear(Vec3(kC30, -0.5f, 0)))
        << "own axes";
    EXPECT_THAT(math::Forward(math::Compose(pitch, node)), VecNear(Vec3(1, 0, 0))) << "world axes";

    // Half a turn about its own (tilted) up reverses forward and keeps up: a climbing plane
    // ends up facing the other way and diving, not climbing back.
    const Quat climbing = math::Euler(330, 0, 0);
    const Quat turned = math::Compose(climbing, math::Euler(0, 180, 0));
    EXPECT_THAT(math::Forward(turned), VecNear(Vec3(0, -0.5f, -kC30))) << "turned";
    EXPECT_THAT(math::Up(turned), VecNear(math::Up(climbing))) << "turned up";
}

TEST_F(MathRotateAround, RotateAroundAPointFlightSteps) {
    struct Case {
        Vec3 centre, axis;
        float degrees;
        Vec3 position, forward;
    };
    // In the first row the arm from the centre is (0, -3, 0). Turned by 30 degrees about -x it
    // puts the node at y = 3 - 3 cos 30 = 0.4019 and z = 3 sin 30 = 1.5, with the nose raised. The
    // third and fourth rows have axes of length 0.5 and 0.03, which must not change the angle.
    const Case cases[] = {
        {{0, 3, 0}, {-1, 0, 0}, 30, {0, 0.4019f, 1.5f}, {0, 0.5f, kC30}},
        {{0, 3, 0}, {-1, 0, 0}, 360, {0, 0, 0}, {0, 0, 1}},
        // Only the axis's direction counts.
        {{0, 1.5f, 0}, {-0.5f, 0, 0}, 30, {0, 0.2010f, 0.75f}, {0, 0.5f, kC30}},
        {{0, 0.09f, 0}, {-0.03f, 0, 0}, 30, {0, 0.0121f, 0.045f}, {0, 0.5f, kC30}},
        // No axis, no rotation.
        {{0, 3, 0}, {0, 0, 0}, 30, {0, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("centre " + Str(c.centre) + " axis " + Str(c.axis) + " angle " +
                     std::to_string(c.degrees));
        engine::Transform& node = Node();
        node.RotateAround(c.centre, c.axis, c.degrees);
        EXPECT_THAT(node.position(), VecNear(c.position));
        EXPECT_THAT(node.forward(), VecNear(c.forward));
    }
    engine::Transform& still = Node();
    still.RotateAround({0, 3, 0}, {0, 0, 0}, 30);
    // Exact equality on purpose: a zero axis must leave the rotation untouched, not merely close.
    EXPECT_EQ(still.rotation(), math::Identity());
}

TEST_F(MathRotateAround, AMinuteOfFlightStepsKeepsForwardUnitLength) {
    engine::Transform& node = Node();
    // Each step starts from the pose the previous one left, so rounding errors could build up. The
    // 3600 steps of 1.5 degrees make 5400 degrees, 15 whole turns, which is why the node must end
    // where it began.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // A loop of radius 3 at 90 degrees per second, axis -right, as the flight model does.
        const Vec3 centre = node.position() + node.up() * 3.0f;
        node.RotateAround(centre, -node.right(), 90.0f / 60.0f);
        // Checked in each frame, so a drift in length stops the test at the frame where it first
        // passes the tolerance.
        ASSERT_NEAR(glm::length(node.forward()), 1.0f, 1e-6f) << "frame " << frame;
    }
    // 90 turns of 360 degrees: back at the start.
    EXPECT_THAT(node.position(), VecNear(Vec3(0, 0, 0), 1e-3f));
    EXPECT_THAT(node.forward(), VecNear(Vec3(0, 0, 1), 1e-3f));
}

// ---------------------------------------------------------------------------------------
// Look and from-to

TEST(MathLook, LookAndFromToGiveTheExpectedFrames) {
    {
        SCOPED_TRACE("look at (0, 1, 1) from the origin");
        const Quat q = math::Look(Vec3(0, 1, 1));
        EXPECT_THAT(math::Forward(q), VecNear(Vec3(0, kR2, kR2))) << "forward";
        EXPECT_THAT(math::Up(q), VecNear(Vec3(0, kR2, -kR2))) << "up";
        // Looking up by 45 degrees reads as 315, as positive pitch points down.
        ExpectEulerNear(math::ToEuler(q), {315, 0, 0});
    }
    struct Case {
        const char* name;
        Quat actual, expected;
    };
    // The rows cover the inputs where the usual cross product gives no axis: forward along the
    // hint, parallel vectors, opposite vectors, and a direction too short to use, which gives the
    // identity. In the sideways row up must become +x; a roll of 90 sends it to -x, so the answer
    // is 270.
    const Case cases[] = {
        {"look straight down (along the hint)", math::Look({0, -1, 0}), math::Euler(90, 0, 0)},
        {"look along -x", math::Look({-1, 0, 0}), math::Euler(0, 270, 0)},
        {"look along +z, long vector", math::Look({0, 0, 7}), math::Identity()},
        {"look with a sideways hint", math::Look({0, 0, 1}, {1, 0, 0}), math::Euler(0, 0, 270)},
        {"look at nothing", math::Look({0, 0, 1e-6f}), math::Identity()},
        {"fromTo +z to +y", math::FromTo({0, 0, 1}, {0, 1, 0}), math::Euler(270, 0, 0)},
        {"fromTo +z to -z is a yaw", math::FromTo({0, 0, 1}, {0, 0, -1}), math::Euler(0, 180, 0)},
        // +x crossed with +x is nothing, so the half turn falls back to the axis x cross +y.
        {"fromTo +x to -x turns about z", math::FromTo({1, 0, 0}, {-1, 0, 0}),
         math::Euler(0, 0, 180)},
        {"fromTo parallel", math::FromTo({0, 2, 0}, {0, 5, 0}), math::Identity()},
        {"fromTo +y to +x", math::FromTo({0, 1, 0}, {1, 0, 0}), math::Euler(0, 0, 270)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameRotation(c.actual, c.expected);
    }
    EXPECT_THAT(math::Up(math::Look({0, -1, 0})), VecNear(Vec3(0, 0, 1))) << "up looking down";
}

TEST(MathLook, FromToMapsTheFirstDirectionOntoTheSecond) {
    // Each direction is paired with each, itself and its opposite included. The last one is nearly
    // opposite to +z, so their cross product is tiny but not zero, a harder case than an exact
    // half turn.
    const Vec3 dirs[] = {{0, 0, 1},  {0, 0, -1}, {1, 0, 0},      {-1, 0, 0},    {0, 1, 0},
                         {0, -1, 0}, {1, 2, 3},  {-3, 0.5f, -2}, {0, 1e-4f, -1}};
    for (Vec3 a : dirs) {
        for (Vec3 b : dirs) {
            SCOPED_TRACE("from " + Str(a) + " to " + Str(b));
            const Quat q = math::FromTo(a, b);
            EXPECT_THAT(math::Rotate(q, math::Normalize(a)), VecNear(math::Normalize(b)))
                << "image";
            // Mapping a onto b still allows an extra twist about b. Requiring the turn to be no
            // larger than the angle between them rules that twist out.
            EXPECT_NEAR(math::Angle(q, math::Identity()), math::Angle(a, b), kAngleTol);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Angles

TEST(MathAngle, BetweenVectorsAndRotations) {
    struct VecCase {
        Vec3 a, b;
        float degrees;
    };
    // A vector that is zero or too short has no direction, and the angle is then 0 instead of NaN.
    // The 0.05 degree row needs more than an arc cosine of a float dot product: near 1, one float
    // step is already about 0.004 degrees there, over the tolerance.
    const VecCase vecCases[] = {
        {{1, 0, 0}, {0, 1, 1}, 90},
        {{0, 0, 1}, {0, 0, -3}, 180},
        {{0, 0, 2}, {0, 0, 1}, 0},
        {{0, 0, 1}, {0, 1, 1}, 45},
        {{0, 0, 1}, {0, 0, 0}, 0},
        {{0, 0, 1e-6f}, {1, 0, 0}, 0},
        {{0, 0, 1}, {0, std::sin(0.05f * math::kDeg2Rad), std::cos(0.05f * math::kDeg2Rad)}, 0.05f},
    };
    for (const VecCase& c : vecCases) {
        SCOPED_TRACE(Str(c.a) + " and " + Str(c.b));
        EXPECT_NEAR(math::Angle(c.a, c.b), c.degrees, kAngleTol);
    }
    struct QuatCase {
        Quat a, b;
        float degrees;
    };
    const Quat e = math::Euler(10, 20, 30);
    // Yaws 30 and 300 differ by 270, so the shorter way is 90. A negated quaternion is the same
    // rotation, hence 0. For 0.01 degrees the cosine of the half angle rounds to 1 in float, so an
    // arc cosine would report 0.
    const QuatCase quatCases[] = {
        {math::Euler(0, 30, 0), math::Euler(0, 300, 0), 90},
        {math::Identity(), math::Euler(0, 180, 0), 180},
        {math::Identity(), math::Euler(0, 270, 0), 90},
        {e, math::MakeQuat(-e.x, -e.y, -e.z, -e.w), 0},
        {e, math::Compose(e, math::Euler(0, 0, 0.01f)), 0.01f},
    };
    for (const QuatCase& c : quatCases) {
        EXPECT_NEAR(math::Angle(c.a, c.b), c.degrees, kAngleTol);
    }
}

// ---------------------------------------------------------------------------------------
// Interpolation

TEST(MathInterpolation, VectorSpherical) {
    struct Case {
        Vec3 a, b;
        float t;
        Vec3 expected;
    };
    // Length and direction are interpolated separately. In the first row the length goes from 1 to
    // 2, so 1.5 at the middle, and the direction is at 45 degrees: 1.5 * 0.7071 = 1.0607 on both
    // axes.
    const Case cases[] = {
        {{1, 0, 0}, {0, 2, 0}, 0.5f, {1.0607f, 1.0607f, 0}},
        {{0, 3, 4}, {0, 4, -3}, 0.5f, {0, 4.9497f, 0.7071f}},
        {{1, 0, 0}, {0, 2, 0}, 2.0f, {0, 2, 0}},  // t clamped
        {{1, 0, 0}, {0, 2, 0}, -1.0f, {1, 0, 0}}, // t clamped
        {{0, 0, 1}, {0, 0, 3}, 0.5f, {0, 0, 2}},  // same direction: length only
        {{0, 0, 0}, {0, 4, 0}, 0.25f, {0, 1, 0}}, // no direction: linear
        {{0, 0, 2}, {0, 0, -2}, 0.5f, {2, 0, 0}}, // opposite: turns about +y, as fromTo does
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.a) + " to " + Str(c.b) + " t " + std::to_string(c.t));
        EXPECT_THAT(math::Slerp(c.a, c.b, c.t), VecNear(c.expected)) << "slerp";
    }
}

TEST(MathInterpolation, RotationsSphericalAndLinear) {
    const Quat yaw90 = math::Euler(0, 90, 0);
    // The same rotation with the other sign. Both interpolations must still take the short way to
    // it, or the two "other sign" rows would give a different yaw.
    const Quat yaw90Negated = math::MakeQuat(-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w);
    struct Case {
        const char* name;
        Quat actual;
        float yaw;
    };
    // The linear form mixes the components and then normalises. At 0.25 that gives y = 0.25 *
    // 0.7071 = 0.1768 and w = 0.75 + 0.1768 = 0.9268, a half angle of 10.799 degrees, so a yaw of
    // 21.598 and not 22.5.
    const Case cases[] = {
        {"spherical", math::Slerp(math::Identity(), yaw90, 0.25f), 22.5f},
        {"linear", math::Lerp(math::Identity(), yaw90, 0.25f), 21.598f},
        {"spherical, other sign", math::Slerp(math::Identity(), yaw90Negated, 0.25f), 22.5f},
        {"linear, other sign", math::Lerp(math::Identity(), yaw90Negated, 0.25f), 21.598f},
        {"spherical, t clamped", math::Slerp(math::Identity(), yaw90, 3.0f), 90},
        {"linear, t clamped", math::Lerp(math::Identity(), yaw90, -1.0f), 0},
        {"spherical, nearly equal", math::Slerp(math::Identity(), math::Euler(0, 2, 0), 0.5f), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectEulerNear(math::ToEuler(c.actual), {0, c.yaw, 0});
        EXPECT_NEAR(glm::length(c.actual), 1.0f, 1e-6f);
    }
}

TEST(MathInterpolation, ScalarVectorAndColourLerps) {
    EXPECT_FLOAT_EQ(math::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(math::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(math::Lerp(2.0f, 4.0f, -0.5f), 2.0f);
    EXPECT_FLOAT_EQ(math::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_THAT(math::Lerp(Vec3(0, 0, 0), Vec3(2, 4, 6), 2.0f), VecNear(Vec3(2, 4, 6))) << "vec3";
    const Vec2 v2 = math::Lerp(Vec2(0, 1), Vec2(2, 3), 0.5f);
    EXPECT_FLOAT_EQ(v2.x, 1.0f);
    EXPECT_FLOAT_EQ(v2.y, 2.0f);
    const Color c = math::Lerp(Color(0, 1, 0.5f, 0), Color(1, 0, 0.5f, 1), 0.25f);
    // Compared exactly, which works because these quarters have no rounding in float.
    EXPECT_EQ(c, Color(0.25f, 0.75f, 0.5f, 0.25f));
    EXPECT_FLOAT_EQ(math::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(math::InverseLerp(2, 4, 5), 1.0f);
    // The ends may be in falling order: (3.5 - 4) / (2 - 4) = 0.25. With equal ends, as below, the
    // result is 0 and not a division by zero.
    EXPECT_FLOAT_EQ(math::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(math::InverseLerp(3, 3, 3), 0.0f);
}

// ---------------------------------------------------------------------------------------
// The game's own formulas

// The view-plane angle codec of the compact location: the angle is measured
// counter-clockwise from +z in the (z right, y up) view.
Vec3 EulerFromViewAngle(float a, bool reverse) {
    // Yaw is 0 while the nose points toward +z and 180 otherwise; pitch does the rest. An angle of
    // 30 gives pitch 330, nose up by 30. Reverse changes just the roll, which turns up to the
    // opposite side. For a = 0 the pitch is 360, left unwrapped, which is the same rotation as 0.
    if (a < 90 || a >= 270) return {360 - a, 0, reverse ? 180.0f : 0.0f};
    // Here the pitch runs from 270 up to 360 and in the last range from 0 to 90, so it passes
    // level smoothly at a = 180.
    if (a < 180) return {180 + a, 180, reverse ? 0.0f : 180.0f};
    return {a - 180, 180, reverse ? 0.0f : 180.0f};
}

float ViewAngleOf(Quat rotation, bool reverse) {
    // This angle is 0 to 180 and cannot tell 60 from 300; the side up leans to decides. For a =
    // 300 the angle is 60 and up has z = 0.866, so the result is 360 - 60 = 300.
    const float a = math::Angle(Vec3(0, 0, 1), math::Forward(rotation));
    const Vec3 r = reverse ? Vec3(0, 0, -1) : Vec3(0, 0, 1);
    return glm::dot(r, math::Up(rotation)) > 0 ? 360 - a : a;
}

TEST(MathGameFormulas, ViewAngleTableRows) {
    struct Case {
        float a;
        bool reverse;
        Vec3 euler, forward, up;
    };
    const Case cases[] = {
        {30, false, {330, 0, 0}, {0, 0.5f, kC30}, {0, kC30, -0.5f}},
        {120, false, {300, 180, 180}, {0, kC30, -0.5f}, {0, -0.5f, -kC30}},
        {300, false, {60, 0, 0}, {0, -kC30, 0.5f}, {0, 0.5f, kC30}},
        {150, true, {330, 180, 0}, {0, 0.5f, -kC30}, {0, kC30, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("a " + std::to_string(c.a) + (c.reverse ? " reverse" : ""));
        const Vec3 euler = EulerFromViewAngle(c.a, c.reverse);
        EXPECT_THAT(euler, VecNear(c.euler)) << "euler";
        const Quat q = math::Euler(euler);
        EXPECT_THAT(math::Forward(q), VecNear(c.forward)) << "forward";
        EXPECT_THAT(math::Up(q), VecNear(c.up)) << "up";
        ExpectAngleNear(ViewAngleOf(q, c.reverse), c.a, "decoded");
    }
}

TEST(MathGameFormulas, ViewAngleRoundTripsEveryAngleAndUpIsContinuous) {
    for (bool reverse : {false, true}) {
        // A step of 0.25 is exact in float, so the loop visits exactly 1440 angles. Around 0 the
        // decoder may answer close to 360, which the circular comparison accepts.
        for (float a = 0; a < 360; a += 0.25f) {
            const Quat q = math::Euler(EulerFromViewAngle(a, reverse));
            ExpectAngleNear(ViewAngleOf(q, reverse), a, reverse ? "reverse" : "forward");
        }
        // At these angles the formula changes branch and the triple jumps: just below 90 it is
        // nearly (270, 0, 0), at 90 it is (270, 180, 180). Both are the same attitude, so up may
        // not jump. A wrong roll in one branch would flip it.
        for (float boundary : {90.0f, 270.0f}) {
            SCOPED_TRACE("boundary " + std::to_string(boundary));
            const Vec3 before =
                math::Up(math::Euler(EulerFromViewAngle(boundary - 0.001f, reverse)));
            const Vec3 at = math::Up(math::Euler(EulerFromViewAngle(boundary, reverse)));
            EXPECT_THAT(before, VecNear(at)) << "up";
        }
    }
}

TEST_F(MathRotateAround, MinusRightCrossForwardIsUpWhicheverWayThePlaneFaces) {
    const Vec3 eulers[] = {{0, 0, 0},     {0, 180, 0},  {30, 0, 0}, {330, 180, 180},
                           {330, 180, 0}, {10, 20, 30}, {0, 270, 0}};
    for (Vec3 e : eulers) {
        SCOPED_TRACE("Euler " + Str(e));
        const Quat q = math::Euler(e);
        const Vec3 f = math::Forward(q), u = math::Up(q), r = math::Right(q);
        EXPECT_THAT(glm::cross(u, f), VecNear(r)) << "up x forward";
        EXPECT_THAT(glm::cross(-r, f), VecNear(u)) << "-right x forward";
        // A step about -right through a centre above the plane turns the nose toward up.
        engine::Transform& node = Node();
        node.setRotation(q);
        // The node sits at the origin and the centre 3 along its up. Turning by 5 degrees gives
        // forward an up component of sin 5, about 0.087, so the sign shows the direction of the
        // turn.
        node.RotateAround(u * 3.0f, -r, 5);
        EXPECT_GT(glm::dot(node.forward(), u), 0.0f);
    }
    const Quat facingBack = math::Euler(0, 180, 0);
    EXPECT_THAT(math::Right(facingBack), VecNear(Vec3(-1, 0, 0))) << "right facing -z";
    // For a plane facing -z, right is -x, so the world's +x plays the part of -right and its cross
    // product with forward gives up.
    EXPECT_THAT(glm::cross(Vec3(1, 0, 0), math::Forward(facingBack)), VecNear(Vec3(0, 1, 0)))
        << "axis x fwd";
}

// ---------------------------------------------------------------------------------------
// Helpers of section two

TEST(MathHelpers, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat stays in 0 to length with the length itself excluded, so 2 with length 2 gives 0, and
    // -0.5 wraps to 1.5. PingPong has a period of twice the length and does reach it: 2 gives 2,
    // and 2.5 has turned back to 1.5.
    const Case cases[] = {
        {0.3f, 1, 0.3f, 0.3f}, {1.3f, 1, 0.3f, 0.7f}, {2.5f, 2, 0.5f, 1.5f}, {5, 2, 1, 1},
        {0, 2, 0, 0},          {2, 2, 0, 2},          {4, 2, 0, 0},          {-0.5f, 2, 1.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("t " + std::to_string(c.t) + " L " + std::to_string(c.length));
        EXPECT_NEAR(math::Repeat(c.t, c.length), c.repeat, kTol);
        EXPECT_NEAR(math::PingPong(c.t, c.length), c.pingPong, kTol);
    }
    EXPECT_EQ(math::Repeat(3, 0), 0.0f);
}

TEST(MathHelpers, RoundsHalvesToEven) {
    // An exact half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, where rounding
    // away from zero would give 3 and 4.
    const std::pair<float, int> cases[] = {{2.5f, 2},   {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4},
                                           {0.5f, 0},   {1.5f, 2}, {2.4f, 2},   {2.6f, 3},
                                           {-2.6f, -3}, {-0.4f, 0}};
    for (auto [v, expected] : cases)
        EXPECT_EQ(math::RoundToEven(v), expected) << v;
}

TEST(MathHelpers, NormaliseEqualityClampsAndSteps) {
    EXPECT_THAT(math::Normalize(Vec3(0, 0, 3)), VecNear(Vec3(0, 0, 1))) << "long";
    EXPECT_THAT(math::Normalize(Vec3(0, 0, 1.1e-5f)), VecNear(Vec3(0, 0, 1))) << "short";
    // Below a length of 1e-5 the result is exactly zero, while 1.1e-5 in the line above still
    // gives a unit vector. Approximately uses the same limit for the distance between two points.
    EXPECT_EQ(math::Normalize(Vec3(0, 0, 0.9e-5f)), Vec3(0));
    EXPECT_EQ(math::Normalize(Vec2(0.9e-5f, 0)), Vec2(0));
    EXPECT_NEAR(math::Normalize(Vec2(3, 4)).y, 0.8f, kTol);
    EXPECT_TRUE(math::Approximately(Vec3(0), Vec3(9e-6f, 0, 0)));
    EXPECT_FALSE(math::Approximately(Vec3(0), Vec3(1.1e-5f, 0, 0)));
    EXPECT_EQ(math::Clamp01(-1), 0.0f);
    EXPECT_EQ(math::Clamp01(0.5f), 0.5f);
    EXPECT_EQ(math::Clamp01(2), 1.0f);
    EXPECT_THAT(math::ClampLength(Vec3(0, 3, 4), 2.5f), VecNear(Vec3(0, 1.5f, 2))) << "clamped";
    EXPECT_THAT(math::ClampLength(Vec3(0, 3, 4), 6), VecNear(Vec3(0, 3, 4))) << "short enough";
    EXPECT_EQ(math::MoveTowards(1.0f, 5.0f, 1.5f), 2.5f);
    EXPECT_EQ(math::MoveTowards(1.0f, -5.0f, 1.5f), -0.5f);
    // The remaining 0.5 is less than the step of 1.5, so it lands on the target and does not pass
    // it.
    EXPECT_EQ(math::MoveTowards(1.0f, 1.5f, 1.5f), 1.5f);
    EXPECT_THAT(math::MoveTowards(Vec3(0), Vec3(0, 3, 4), 2.5f), VecNear(Vec3(0, 1.5f, 2)))
        << "step";
    EXPECT_THAT(math::MoveTowards(Vec3(0), Vec3(0, 3, 4), 6), VecNear(Vec3(0, 3, 4))) << "arrive";
}

TEST(MathHelpers, DeltaAngleIsTheShortestSignedDifference) {
    struct Case {
        float a, b, delta;
    };
    // The result lies above -180 and up to +180. An exact half turn counts as +180 in both
    // directions, and whole turns drop out: 540 is the same as 180.
    const Case cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180},  {180, 0, 180},
                          {0, 540, 180}, {0, 360, 0},    {-90, 90, 180}, {45, -45, -90}};
    for (const Case& c : cases) {
        EXPECT_NEAR(math::DeltaAngle(c.a, c.b), c.delta, kAngleTol) << c.a << " to " << c.b;
    }
}

TEST(MathHelpers, SmoothDampTable) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float current, target, velocity, smoothTime, dt, maxSpeed, out, newVelocity;
    };
    // First row: with 2 / smoothTime = 2 and x = 2 * 0.1 = 0.2, the decay is 1 / (1 + x + 0.48 x^2
    // + 0.235 x^3) = 0.81895, giving 10 - 12 * 0.81895 = 0.1726 and velocity 4 * 0.81895 = 3.276.
    // The second row continues from that result. In the third the gap of 10 is cut to maxSpeed *
    // smoothTime = 5, which halves both outputs.
    const Case cases[] = {
        {0, 10, 0, 1, 0.1f, inf, 0.17263f, 3.27579f},
        {0.17263f, 10, 3.27579f, 1, 0.1f, inf, 0.61055f, 5.36540f},
        {0, 10, 0, 1, 0.1f, 5, 0.08632f, 1.63789f},
        {0, 10, 0, 0.2f, 0.5f, inf, 8.73351f, 10.55409f},
        {9.9f, 10, 5, 0.1f, 0.1f, inf, 10, 0}, // would overshoot
        {0, 10, 0, 0.1f, 0, inf, 0, 0},
        {0, 10, 2, 0.1f, 0, inf, 0, 2}, // dt = 0 keeps the velocity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.current) + " v " + std::to_string(c.velocity) +
                     " T " + std::to_string(c.smoothTime) + " dt " + std::to_string(c.dt));
        // A copy, because SmoothDamp updates the velocity it is given.
        float velocity = c.velocity;
        EXPECT_NEAR(math::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.dt, c.maxSpeed),
                    c.out, kTol);
        EXPECT_NEAR(velocity, c.newVelocity, kTol);

        // The vector form agrees along any direction.
        const Vec3 dir = math::Normalize(Vec3(1, 2, -2));
        // The speed limit must act on the vector's length. Limiting each component alone would
        // bend the path away from dir in the row with maxSpeed 5.
        Vec3 v = dir * c.velocity;
        const Vec3 out =
            math::SmoothDamp(dir * c.current, dir * c.target, v, c.smoothTime, c.dt, c.maxSpeed);
        EXPECT_THAT(out, VecNear(dir * c.out)) << "vector out";
        EXPECT_THAT(v, VecNear(dir * c.newVelocity)) << "vector velocity";
    }
}

TEST(MathHelpers, SmoothDampWithSmoothTimeEqualToTheStep) {
    const float dt = 1.0f / 60.0f;
    {
        float velocity = 0;
        // With smooth time equal to the step, x is 2 and the divisor is 1 + 2 + 1.92 + 1.88 = 6.8.
        const float out = math::SmoothDamp(0, 1, velocity, dt, dt);
        EXPECT_NEAR(out, 1 - 3 / 6.8f, kTol); // 55.9 % of the gap
    }
    // Chasing its own value plus 0.1 each step settles at 0.6342 of 0.1 per step.
    const float expectedMoves[] = {0.05588f, 0.06453f, 0.06326f, 0.06345f, 0.06342f, 0.06342f};
    float value = 0;
    float velocity = 0;
    // The velocity carries over from step to step, which is why the moves change before they
    // settle. The first, from rest, is 0.5588 of 0.1.
    for (float expected : expectedMoves) {
        const float next = math::SmoothDamp(value, value + 0.1f, velocity, dt, dt);
        EXPECT_NEAR(next - value, expected, kTol);
        value = next;
    }
}

TEST(MathHelpers, TrsScalesThenRotatesThenTranslates) {
    // The +z point keeps its length, as just x is scaled, then the yaw sends it to +x and the
    // offset gives (2, 2, 3). Scaling after the rotation would have given (3, 2, 3). The +x point
    // doubles first and then turns to -z, giving z = 3 - 2 = 1.
    const engine::Mat4 m = math::TRS({1, 2, 3}, math::Euler(0, 90, 0), {2, 1, 1});
    const engine::Vec4 p = m * engine::Vec4(0, 0, 1, 1);
    EXPECT_THAT(Vec3(p), VecNear(Vec3(2, 2, 3))) << "image of +z";
    const engine::Vec4 q = m * engine::Vec4(1, 0, 0, 1);
    EXPECT_THAT(Vec3(q), VecNear(Vec3(1, 2, 1))) << "image of +x";
}

} // namespace

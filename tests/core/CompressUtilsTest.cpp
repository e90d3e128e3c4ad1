// The packed side-view location: each field on its own, the sign bits, the clamping at the
// field limits, and the angle table that must round-trip through a real orientation.
#include "core/CompressUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace engine;

namespace {

// Pins the bit layout of a packed location and the conversion between its angle and an
// orientation. The z magnitude fills bits 0 to 11 with its sign in bit 12, the height bits 13 to
// 21 with its sign in bit 22, and the angle bits 23 to 31. The field tests pack values alone and
// then summed into one int. The angle tests go from angle to Euler angles to quaternion or
// transform and back, for both facings.
constexpr float EPS = 1e-4f;
// In degrees, far below half an angle step (about 0.35), so a result that is one step off still
// fails.
constexpr float ANGLE_EPS = 1e-3f;

void ExpectNear(Vec3 actual, Vec3 expected, float eps = EPS) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Angles compared on the circle, so 359.9995 matches 0.
void ExpectAngleNear(float actual, float expected, float eps = ANGLE_EPS) {
    EXPECT_NEAR(math::DeltaAngle(actual, expected), 0, eps) << actual << " vs " << expected;
}

TEST(CompressUtilsFields, PositionPacksToTheNearestStepWithItsSignBit) {
    // One step is 50 / 4096 = 0.01220703 units: 1 is 81.92 steps, rounds to 82 and unpacks as
    // 1.0009766. A negative value adds 4096 to its magnitude, so -30.5 (2498.56 steps) packs as
    // 4096 + 2499.
    struct Case {
        float z;
        int packed;
        float unpacked;
    } cases[] = {
        {0.f, 0, 0.f},
        {-1.f, 4096 + 82, -1.0009766f},
        {1.f, 82, 1.0009766f},
        {0.0061f, 0, 0.f},          // below half a step
        {0.0062f, 1, 0.01220703f},  // above half a step
        {-0.001f, 0, 0.f},          // rounds to zero: no negative zero
        {49.98f, 4094, 49.975586f}, // near the end of the range
        {-30.5f, 4096 + 2499, -30.505371f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        int packed = CompressUtils::CompressPosition(c.z);
        EXPECT_EQ(packed, c.packed);
        EXPECT_NEAR(CompressUtils::DecompressPosition(packed), c.unpacked, EPS);
    }
}

TEST(CompressUtilsFields, HeightPacksShiftedWithItsSignBit) {
    // One step is 10 / 512 = 0.01953125 units: 2 is 102.4 steps, kept as 102, and -0.5 is 25.6
    // steps, kept as 26 plus 512 for the sign.
    struct Case {
        float y;
        int steps; // before the shift, sign included
        float unpacked;
    } cases[] = {
        {0.f, 0, 0.f},
        {2.f, 102, 1.9921875f},
        {-2.f, 512 + 102, -1.9921875f},
        {9.98f, 511, 9.98046875f},
        {-0.5f, 512 + 26, -0.5078125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        int packed = CompressUtils::CompressHeight(c.y);
        EXPECT_EQ(packed, c.steps << 13);
        EXPECT_NEAR(CompressUtils::DecompressHeight(packed), c.unpacked, EPS);
    }
}

TEST(CompressUtilsFields, OutOfRangeValuesHoldAtTheFieldLimitInsteadOfSpilling) {
    // 60 units would need 4915 steps: left unchecked it would set the sign bit of z.
    EXPECT_EQ(CompressUtils::CompressPosition(60.f), 4095);
    // The sign is added to the clamped magnitude, so the largest value is 8191, which fills the 13
    // bits of z without a carry into the height.
    EXPECT_EQ(CompressUtils::CompressPosition(-60.f), 4096 + 4095);
    // 12 units of height would reach the sign bit of y and the angle field.
    EXPECT_EQ(CompressUtils::CompressHeight(12.f), 511 << 13);
    // This is 51,200,000 steps before clamping; shifting that by 13 would overflow an int, so the
    // limit has to apply first.
    EXPECT_EQ(CompressUtils::CompressHeight(-1e6f), (512 + 511) << 13);
    // Two fields sit at their limits beside an angle of 128 steps, so a carry out of either one
    // would show up in its neighbour.
    int location = CompressUtils::CompressPosition(60.f) + CompressUtils::CompressHeight(-12.f) +
                   CompressUtils::CompressAngle(90.f);
    EXPECT_GT(CompressUtils::DecompressPosition(location), 49.9f);
    EXPECT_LT(CompressUtils::DecompressHeight(location), -9.9f);
    EXPECT_NEAR(CompressUtils::DecompressAngleDegrees(location), 90.f, ANGLE_EPS);
}

TEST(CompressUtilsFields, NonFiniteValuesPackAsZero) {
    // NaN fails every ordered comparison, so it can slip through a clamp, and converting it to int
    // is undefined. The packers need a defined result for it.
    float nan = std::numeric_limits<float>::quiet_NaN();
    float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(CompressUtils::CompressPosition(nan), 0);
    EXPECT_EQ(CompressUtils::CompressHeight(nan), 0);
    EXPECT_EQ(CompressUtils::CompressAngle(nan), 0);
    EXPECT_EQ(CompressUtils::CompressAngle(inf), 0);
    // NaN decodes like angle 0, whose row gives a pitch of 360, the same orientation as 0.
    ExpectNear(CompressUtils::GetAulerAnglesFromAngle(nan, false), {360, 0, 0});
}

TEST(CompressUtilsFields, AnglePacksInTheTopBitsAndSurvivesTheSignBit) {
    // One step is 360 / 512 = 0.703125 degrees. 359 is 510.58 steps and stays at 511, but 359.7 is
    // 511.57 steps, rounds to 512 and must wrap to 0.
    struct Case {
        float angle;
        unsigned steps;
        float unpacked;
    } cases[] = {
        {0.f, 0, 0.f},
        {180.f, 256, 180.f}, // sets bit 31: the int is negative
        {359.f, 511, 359.296875f},
        {359.7f, 0, 0.f}, // rounds to a full turn
        {360.f, 0, 0.f},
        {-90.f, 384, 270.f}, // brought into [0, 360) first
        {0.35f, 0, 0.f},
        {0.36f, 1, 0.703125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        int packed = CompressUtils::CompressAngle(c.angle);
        // Compared as unsigned because 256 steps and more reach bit 31. Decoding must not carry
        // that sign along either: 180 degrees would come back as -256 steps.
        EXPECT_EQ(static_cast<unsigned>(packed), c.steps << 23);
        EXPECT_NEAR(CompressUtils::DecompressAngleDegrees(packed), c.unpacked, ANGLE_EPS);
    }
    EXPECT_LT(CompressUtils::CompressAngle(180.f), 0);
}

TEST(CompressUtilsFields, TheThreeFieldsOfOneLocationDecodeIndependently) {
    struct Case {
        float z, y, angle;
    } cases[] = {
        {-1.f, 2.f, 180.f},     {49.9f, -9.9f, 359.f}, {0.f, 0.f, 0.f},
        {-49.9f, -9.9f, 270.f}, {12.3f, 4.56f, 45.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        // Adding equals combining the bits while each field keeps to its own. A negative angle
        // term is harmless, since the other two together stay below 1 << 23.
        int location = CompressUtils::CompressPosition(c.z) + CompressUtils::CompressHeight(c.y) +
                       CompressUtils::CompressAngle(c.angle);
        // Rounding to the nearest step is off by at most half a step, hence the tolerance;
        // truncating -1 to 81 steps would already miss it.
        EXPECT_NEAR(CompressUtils::DecompressPosition(location), c.z,
                    CompressUtils::Int2Z / 2 + EPS);
        EXPECT_NEAR(CompressUtils::DecompressHeight(location), c.y, CompressUtils::Int2Y / 2 + EPS);
        ExpectAngleNear(CompressUtils::DecompressAngleDegrees(location), c.angle,
                        CompressUtils::Int2Deg / 2 + ANGLE_EPS);
    }
}

TEST(CompressUtilsAngles, TableRowsGiveTheExpectedOrientation) {
    // An angle a points forward along (0, sin a, cos a) for both facings. Up is (0, cos a, -sin a)
    // for a normal unit and its negative for a reversed one, as the 150 row shows.
    struct Case {
        float angle;
        bool reverse;
        Vec3 euler, forward, up;
    } cases[] = {
        {30, false, {330, 0, 0}, {0, 0.5f, 0.8660254f}, {0, 0.8660254f, -0.5f}},
        {120, false, {300, 180, 180}, {0, 0.8660254f, -0.5f}, {0, -0.5f, -0.8660254f}},
        {300, false, {60, 0, 0}, {0, -0.8660254f, 0.5f}, {0, 0.5f, 0.8660254f}},
        {150, true, {330, 180, 0}, {0, 0.5f, -0.8660254f}, {0, 0.8660254f, 0.5f}},
        {200, false, {20, 180, 180}, {0, -0.3420201f, -0.9396926f}, {0, -0.9396926f, 0.3420201f}},
        {0, true, {360, 0, 180}, {0, 0, 1}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << (c.reverse ? " reverse" : ""));
        Vec3 euler = CompressUtils::GetAulerAnglesFromAngle(c.angle, c.reverse);
        ExpectNear(euler, c.euler);
        Quat q = math::Euler(euler);
        ExpectNear(math::Forward(q), c.forward);
        ExpectNear(math::Up(q), c.up);
        // Pitch alone cannot give the angle back: 30 normal and 150 reversed share a pitch of 330.
        ExpectAngleNear(CompressUtils::GetAngleFromRotation(q, c.reverse), c.angle);
    }
}

// Decoding an angle and encoding the orientation again gives the angle back, all the way round
// and for both facings; a wrong rotation order or sign breaks about half of these.
TEST(CompressUtilsAngles, DecodeThenEncodeReturnsEveryAngle) {
    for (bool reverse : {false, true}) {
        for (int tenth = 0; tenth < 3600; ++tenth) {
            // Computed from an integer counter, so rounding errors do not pile up over the 3600
            // angles.
            float a = tenth * 0.1f;
            Quat q = math::Euler(CompressUtils::GetAulerAnglesFromAngle(a, reverse));
            float back = CompressUtils::GetAngleFromRotation(q, reverse);
            if (std::fabs(math::DeltaAngle(back, a)) > ANGLE_EPS) {
                ADD_FAILURE() << "a " << a << " reverse " << reverse << " gave " << back;
            }
        }
    }
}

class CompressUtilsTransform : public RuntimeFixture {};

TEST_F(CompressUtilsTransform, EveryPackedAngleRoundTripsBitForBitThroughATransform) {
    GameObject* o = rt.CreateObject("Plane");
    Transform& t = o->transform();
    for (bool reverse : {false, true}) {
        // 512 steps are all that the 9-bit field can hold, so with both facings the loop is
        // exhaustive.
        for (unsigned steps = 0; steps < 512; ++steps) {
            int packed = static_cast<int>(steps << 23);
            t.setEulerAngles(CompressUtils::DecompressAngle(packed, reverse));
            // The angles are read back from the transform, so whatever equivalent Euler triple it
            // reports must round to the same step. With z and height zero, the whole int can be
            // compared.
            int again = CompressUtils::CompressAngle(t.eulerAngles(), t, reverse);
            if (again != packed) {
                ADD_FAILURE() << "step " << steps << " reverse " << reverse << " gave "
                              << (static_cast<unsigned>(again) >> 23);
            }
        }
    }
}

TEST(CompressUtilsAngles, UpIsContinuousAcrossTheQuarterTurns) {
    for (bool reverse : {false, true}) {
        for (float edge : {90.f, 180.f, 270.f, 360.f}) {
            SCOPED_TRACE(testing::Message() << edge << (reverse ? " reverse" : ""));
            // Yaw and roll may jump between rows (both go from 0 to 180 between 30 and 120), but
            // the orientation may not. A gap of 0.01 degrees moves a unit vector by about 0.00017,
            // well inside the 1e-3 allowed.
            Quat before =
                math::Euler(CompressUtils::GetAulerAnglesFromAngle(edge - 0.01f, reverse));
            Quat after = math::Euler(CompressUtils::GetAulerAnglesFromAngle(edge, reverse));
            ExpectNear(math::Up(before), math::Up(after), 1e-3f);
            ExpectNear(math::Forward(before), math::Forward(after), 1e-3f);
        }
    }
}

TEST(CompressUtilsAngles, ReverseOnlyRollsTheLevelPlaneUpright) {
    // Facing -z level: upright for a reversed unit, inverted for a normal one; same angle.
    Quat upright = math::Euler(CompressUtils::GetAulerAnglesFromAngle(180, true));
    Quat inverted = math::Euler(CompressUtils::GetAulerAnglesFromAngle(180, false));
    ExpectNear(math::Forward(upright), {0, 0, -1});
    ExpectNear(math::Up(upright), {0, 1, 0});
    ExpectNear(math::Forward(inverted), {0, 0, -1});
    ExpectNear(math::Up(inverted), {0, -1, 0});
}

} // namespace

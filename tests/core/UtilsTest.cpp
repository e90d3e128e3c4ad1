// The shared numeric helpers: clamped interpolation, distance tests, the game's own rounding,
// intervals and the projectile curve.
#include "core/Utils.h"

#include "core/Interval.h"
#include "core/QuadBez.h"
#include "engine/core/Random.h"
#include "support/Matchers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using engine::Vec3;

namespace {

using skyreel_test::VecNear;

// The rate is limited to 0..1 before it is applied: unlimited, 1.5 from 2 to 4 would give 5 and
// -0.1 would give 1.8. The descending pair checks that the ends need no order: 4 - 2 * 0.25 = 3.5.
TEST(UtilsLerp, ClampsOutsideTheUnitRange) {
    struct Case {
        float from, to, rate, expected;
    };
    for (Case c : {Case{2, 4, 1.5f, 4}, Case{2, 4, -0.1f, 2}, Case{2, 4, 0.25f, 2.5f},
                   Case{4, 2, 0.25f, 3.5f}, Case{2, 4, 1, 4}, Case{2, 4, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.to << " " << c.rate);
        EXPECT_FLOAT_EQ(Utils::Lerp(c.from, c.to, c.rate), c.expected);
    }
    EXPECT_THAT(Utils::Vector3Lerp({0, 0, 0}, {2, 4, -6}, 0.5f), VecNear(Vec3(1, 2, -3)));
    EXPECT_THAT(Utils::Vector3Lerp({0, 0, 0}, {2, 4, -6}, 7), VecNear(Vec3(2, 4, -6)));
    EXPECT_THAT(Utils::Vector3Lerp({1, 1, 1}, {2, 4, -6}, -3), VecNear(Vec3(1, 1, 1)));
}

TEST(UtilsDistance, ExactlyAtTheDistanceIsNeitherLowNorHigh) {
    Vec3 a{0, 0, 0}, b{0, 3, 4}; // 5 apart
    // Both comparisons are strict. The 3-4-5 triangle has a length that is exact in floating
    // point, so these two lines really test equality and not a value just beside it.
    EXPECT_FALSE(Utils::IsDistanceLow(a, b, 5));
    EXPECT_FALSE(Utils::IsDistanceHigh(a, b, 5));
    EXPECT_TRUE(Utils::IsDistanceLow(a, b, 5.01f));
    EXPECT_TRUE(Utils::IsDistanceHigh(a, b, 4.99f));
}

// Not the same as std::lround for negatives: -0.6 + 0.5 = -0.1 truncates to 0, and -1.7 + 0.5 =
// -1.2 truncates to -1, where std::lround gives -1 and -2. Swapping one for the other would change
// results.
TEST(UtilsRoundToInt, AddsAHalfAndTruncatesTowardZero) {
    struct Case {
        float arg;
        int expected;
    };
    for (Case c : {Case{2.5f, 3}, Case{2.4f, 2}, Case{-0.4f, 0}, Case{-0.6f, 0}, Case{-1.7f, -1},
                   Case{-2.5f, -2}, Case{3.5f, 4}, Case{0, 0}}) {
        SCOPED_TRACE(c.arg);
        EXPECT_EQ(Utils::RoundToInt(c.arg), c.expected);
    }
}

TEST(UtilsRoundToInt, SaturatesOutsideTheIntRange) {
    // Converting a float outside the int range, or a NaN, to int is undefined in C++, so these
    // results must be decided before the cast.
    EXPECT_EQ(Utils::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Utils::RoundToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Utils::RoundToInt(std::nanf("")), 0);
}

TEST(UtilsNoiseFilter, SnapsEachComponentTowardZero) {
    // Each component is scaled by 100, truncated and scaled back: -1.236 becomes -123.6, then
    // -123, then -1.23. Rounding to nearest would give -1.24, and 0.01 instead of 0 for the last
    // one.
    EXPECT_THAT(Utils::NoiseFilter({1.234f, -1.236f, 0.009f}, 100),
                VecNear(Vec3(1.23f, -1.23f, 0)));
}

TEST(IntervalTest, ContainAndClampIncludeBothEnds) {
    Interval i(2, 5);
    EXPECT_TRUE(i.Contain(2));
    EXPECT_TRUE(i.Contain(5));
    EXPECT_FALSE(i.Contain(1.999f));
    EXPECT_FALSE(i.Contain(5.001f));
    EXPECT_FLOAT_EQ(i.Clamp(-1), 2);
    EXPECT_FLOAT_EQ(i.Clamp(9), 5);
    EXPECT_FLOAT_EQ(i.Clamp(3), 3);
    EXPECT_FLOAT_EQ(i.Lerp(0.5f), 3.5f);
    EXPECT_FLOAT_EQ(Interval().min, 0);
    EXPECT_FLOAT_EQ(Interval().max, 0);
}

TEST(IntervalTest, RandomStaysInTheRange) {
    // A fixed seed makes a failing draw repeat on the next run.
    engine::Random::Seed(7);
    Interval i(-2, 3);
    for (int n = 0; n < 1000; ++n) {
        float v = i.random();
        ASSERT_TRUE(i.Contain(v)) << v;
    }
}

// The interval remembers its progress between calls, so the steps depend on their order. Each call
// moves it by delta / delay of the width: 0.25 / 1 of 10 is 2.5. A direction of 0 travels down,
// just as -1 does.
TEST(IntervalTest, TimedLerpTravelsToMaxInDelayAndBack) {
    Interval i(10, 20);
    // Up over a delay of 1 s in steps of 0.25 s, past the end, then back down past the start.
    struct Step {
        float delta;
        int direction;
        float expected;
    };
    // The stored progress is held at the ends, not just the returned value. After the extra step
    // at 20 the next step down gives 17.5 at once, and after 12.5 - 5 is stopped at 10 the next
    // step up gives 12.5.
    const Step steps[] = {{0.25f, 1, 12.5f}, {0.25f, 1, 15}, {0.25f, 1, 17.5f},
                          {0.25f, 1, 20},    {0.25f, 1, 20}, {0.25f, 0, 17.5f},
                          {0.5f, -1, 12.5f}, {0.5f, -1, 10}, {0.25f, 1, 12.5f}};
    int n = 0;
    for (Step s : steps) {
        SCOPED_TRACE(n++);
        EXPECT_FLOAT_EQ(i.Lerp(s.delta, 1, s.direction), s.expected);
    }
}

TEST(IntervalTest, TimedLerpWithZeroDelayJumpsToAnEnd) {
    Interval i(1, 2);
    EXPECT_FLOAT_EQ(i.Lerp(0.1f, 0, 1), 2);
    EXPECT_FLOAT_EQ(i.Lerp(0.1f, 0, -1), 1);
    // With no delay the quotient delta / delay would be 0 / 0, a NaN, so the end has to be chosen
    // by direction alone.
    EXPECT_FLOAT_EQ(i.Lerp(0, 0, 1), 2);
}

TEST(QuadBezTest, InterpolatesAndDifferentiatesWithoutClamping) {
    QuadBez b({0, 0, 0}, {0, 10, 5}, {0, 0, 10});
    EXPECT_THAT(b.Interp(0), VecNear(Vec3(0, 0, 0)));
    EXPECT_THAT(b.Interp(1), VecNear(Vec3(0, 0, 10)));
    EXPECT_THAT(b.Interp(0.5f), VecNear(Vec3(0, 5, 5)));
    // At t = 2 the weights (1-t)^2, 2t(1-t) and t^2 are 1, -4 and 4, so y = -4 * 10 = -40 and z =
    // -4 * 5 + 4 * 10 = 20.
    EXPECT_THAT(b.Interp(2), VecNear(Vec3(0, -40, 20))); // extrapolated
    EXPECT_THAT(b.Velocity(0), VecNear(Vec3(0, 20, 10)));
    EXPECT_THAT(b.Velocity(0.5f), VecNear(Vec3(0, 0, 10)));
    // Velocity is the derivative of Interp (a central difference is exact on a quadratic).
    float t = 0.3f, h = 0.125f;
    EXPECT_THAT((b.Interp(t + h) - b.Interp(t - h)) / (2 * h), VecNear(b.Velocity(t)));
}

} // namespace

namespace {

TEST(UtilsClamp, LowerBoundFirstSoAReversedRangeGivesItsLowerBound) {
    const float nan = std::nanf("");
    struct Case {
        float value, low, high, expected;
    };
    // In the reversed range 10..0, the value 5 is below the lower bound and gives 10; testing the
    // upper bound first would give 0. std::clamp is no substitute, as its behaviour is undefined
    // when low is above high.
    for (Case c : {Case{5, 0, 10, 5}, Case{-1, 0, 10, 0}, Case{11, 0, 10, 10}, Case{0, 0, 10, 0},
                   Case{5, 10, 0, 10}, Case{-5, 10, 0, 10}}) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.low) + ".." +
                     std::to_string(c.high));
        EXPECT_EQ(Utils::ClampLowFirst(c.value, c.low, c.high), c.expected);
    }
    // A NaN compares false with both bounds, so it comes out as it went in.
    EXPECT_TRUE(std::isnan(Utils::ClampLowFirst(nan, 0, 1)));
    // y into [bottom, top], z into [left, right]; x is the caller's.
    EXPECT_THAT(Utils::ClampToRect({7, 15, -25}, -6, 10, -20, 20), VecNear(Vec3(7, 10, -20)));
    EXPECT_THAT(Utils::ClampToRect({7, 3, 4}, -6, 10, -20, 20), VecNear(Vec3(7, 3, 4)));
}

} // namespace

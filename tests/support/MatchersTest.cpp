// The shared matchers themselves: a matcher that always passed would hide every fault it is
// used on.
#include "support/Matchers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using skyreel_test::ColorNear;
using skyreel_test::RgbNear;
using skyreel_test::VecNear;
using ::testing::Not;

TEST(SupportMatchers, VectorsMatchWithinTheToleranceInEveryComponent) {
    const float nan = std::nanf("");
    EXPECT_THAT(Vec3(1, 2, 3), VecNear(Vec3(1, 2, 3)));
    // Off by 0.00005, inside the default tolerance of 0.0001; the next line is off by 0.001 and
    // falls outside.
    EXPECT_THAT(Vec3(1, 2, 3.00005f), VecNear(Vec3(1, 2, 3)));
    EXPECT_THAT(Vec3(1, 2, 3.001f), Not(VecNear(Vec3(1, 2, 3))));
    EXPECT_THAT(Vec3(1.001f, 2, 3), VecNear(Vec3(1, 2, 3), 1e-2f));
    // A difference with NaN is NaN, and NaN <= tolerance is false, so even NaN against NaN fails.
    EXPECT_THAT(Vec3(nan, 2, 3), Not(VecNear(Vec3(nan, 2, 3))));
    EXPECT_THAT(Vec2(0, 5), Not(VecNear(Vec2(0, 4.9f))));
    EXPECT_THAT(Vec2(0, 5), VecNear(Vec2(0, 4.9f), 0.2f));
}

TEST(SupportMatchers, ColoursCountAlphaUnlessAskedForRedGreenBlueOnly) {
    EXPECT_THAT(Color(1, 0.5f, 0, 1), ColorNear(Color(1, 0.5f, 0, 1)));
    EXPECT_THAT(Color(1, 0.5f, 0, 0.5f), Not(ColorNear(Color(1, 0.5f, 0, 1))));
    EXPECT_THAT(Color(1, 0.5f, 0, 0.5f), RgbNear(Color(1, 0.5f, 0, 1)));
    // Green is off by 0.1, twice the tolerance: leaving out alpha must not loosen the other
    // channels.
    EXPECT_THAT(Color(1, 0.6f, 0, 1), Not(RgbNear(Color(1, 0.5f, 0, 1), 0.05f)));
}

TEST(SupportMatchers, AFailureNamesTheComponentAndHowFarOffItIs) {
    ::testing::StringMatchResultListener listener;
    // 2.5 - 2 is exact in binary floating point, so the message can be compared as text. Component
    // 1 is y, counted from 0.
    EXPECT_FALSE(
        ::testing::ExplainMatchResult(VecNear(Vec3(1, 2, 3)), Vec3(1, 2.5f, 3), &listener));
    EXPECT_EQ(listener.str(), "component 1 is off by 0.5");
}

} // namespace

/*
 * Checks how a straight line of vertices is bent onto a circle. The line's length becomes an
 * angle, its share of the circumference, and Bend spreads that angle evenly to both sides of the
 * top. A vertex's height above the line adds to the radius. The line's middle stays at the origin,
 * with the circle's centre one radius below.
 */
#include "text/RoundText.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

} // namespace

TEST(RoundTextArc, AngleIsTheShareOfTheCircumference) {
    RoundText round;
    EXPECT_NEAR(round.GetAngleByLength(2 * pi * 20), 360, 1e-3f);
    EXPECT_NEAR(round.GetAngleByLength(pi * 20), 180, 1e-3f);
    EXPECT_FLOAT_EQ(round.GetAngleByLength(0), 0);
    round.radius = 10;
    // Half the radius doubles the angle, and the result is not wrapped back into one turn.
    EXPECT_NEAR(round.GetAngleByLength(2 * pi * 20), 720, 1e-3f);
}

TEST(RoundTextBend, LineOfHalfTheCircumferenceWrapsOverTheTop) {
    // First and last vertex 2π × 10 apart on a circle of radius 20: 180 degrees.
    const float length = 2 * pi * 10;
    std::vector<engine::Vec3> vertices = {
        {0, 0, 0},          {0, 3, 0},      {length / 2, 0, 0},
        {length / 2, 5, 0}, {length, 3, 0}, {length, 0, 0},
    };
    // Each point is (R sin a, R cos a - 20), with R = 20 + y and a running from -90 to 90 degrees.
    // The vertex at height 3 on the left end has R = 23 and lands on (-23, -20).
    const std::vector<engine::Vec3> expected = {
        {-20, -20, 0}, {-23, -20, 0}, {0, 0, 0}, {0, 5, 0}, {23, -20, 0}, {20, -20, 0},
    };
    RoundText round;
    round.Bend(vertices);
    for (size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_NEAR(vertices[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(vertices[i].y, expected[i].y, 1e-3f) << i;
        EXPECT_FLOAT_EQ(vertices[i].z, 0) << i;
    }
}

TEST(RoundTextBend, QuarterArcOfAShiftedLine) {
    // Only the distance from the first vertex counts: a line starting at x = 100 bends the same.
    const float r = 20, quarter = 2 * pi * r / 4;
    std::vector<engine::Vec3> vertices = {{100, 0, 7}, {100 + quarter, 0, 7}};
    RoundText round;
    round.Bend(vertices);
    // A quarter arc spans -45 to 45 degrees, so both ends are 20 × √0.5 ≈ 14.14 from the middle.
    const float s = r * std::sqrt(0.5f);
    EXPECT_NEAR(vertices[0].x, -s, 1e-3f);
    EXPECT_NEAR(vertices[0].y, s - r, 1e-3f);
    EXPECT_NEAR(vertices[1].x, s, 1e-3f);
    EXPECT_NEAR(vertices[1].y, s - r, 1e-3f);
    // Bending flattens the text: the incoming z of 7 is overwritten with 0.
    EXPECT_FLOAT_EQ(vertices[0].z, 0);
}

TEST(RoundTextBend, NoVerticesIsNoChange) {
    std::vector<engine::Vec3> vertices;
    RoundText().Bend(vertices);
    EXPECT_TRUE(vertices.empty());
}

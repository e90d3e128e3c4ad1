/*
 * Checks the engine's random numbers at three levels: the raw outputs a seed gives, the mapping of
 * given bits to floats and integers, and the averages of many draws. The generator is shared
 * static state, so a draw moves the sequence for whatever draws next. The fixture therefore
 * reseeds it before each test, and tests that compare sequences reseed again in their bodies. With
 * the seed fixed, the averages don't vary by chance from run to run.
 */
#include "engine/core/Random.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Random;
using engine::Vec2;
using engine::Vec3;
namespace math = engine::math;

constexpr int kDraws = 100000;

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(12345); }
};

TEST_F(RandomTest, IsPcg32) {
    // The published first outputs of PCG32 seeded with state 42, stream 54: any other
    // generator, or an endianness or shift slip, breaks reproducibility across machines.
    Random::Seed(42, 54);
    const uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (uint32_t e : expected)
        EXPECT_EQ(Random::NextBits(), e);
}

TEST_F(RandomTest, SeedRestartsTheSequenceAndEveryDrawAdvancesIt) {
    auto sequence = [] {
        std::vector<uint32_t> out;
        for (int i = 0; i < 8; ++i)
            out.push_back(Random::NextBits());
        return out;
    };
    Random::Seed(7);
    const auto first = sequence();
    Random::Seed(7);
    EXPECT_EQ(sequence(), first);
    Random::Seed(8);
    EXPECT_NE(sequence(), first);

    // A draw with a fixed result still consumes an output.
    Random::Seed(7);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // The range has one possible result, yet the next output is the second of the sequence.
    // Returning early without a draw would make the position in the sequence depend on the
    // arguments.
    EXPECT_EQ(Random::NextBits(), first[1]);
}

// Cosmetic draws (a sound's variant, a wandering pitch) come from a generator of their own: the
// game's sequence is the same with or without them, and a seed repeats both.
TEST_F(RandomTest, CosmeticDrawsLeaveTheMainSequenceAlone) {
    auto cosmetic = [] {
        std::vector<float> out;
        for (int i = 0; i < 8; ++i)
            out.push_back(Random::CosmeticValue());
        return out;
    };
    Random::Seed(7);
    // A braced list is evaluated left to right, so plain[0] is certain to be the first output.
    const uint32_t plain[] = {Random::NextBits(), Random::NextBits(), Random::NextBits()};
    Random::Seed(7);
    const std::vector<float> first = cosmetic();
    EXPECT_EQ(Random::NextBits(), plain[0]);
    Random::CosmeticRange(0, 3);
    Random::CosmeticRange(0.9f, 1.05f);
    EXPECT_EQ(Random::NextBits(), plain[1]);
    EXPECT_EQ(Random::NextBits(), plain[2]);
    Random::Seed(7, 99); // the other form seeds it too
    // The stream differs from the first seeding but the seed is 7 again, and the cosmetic sequence
    // repeats.
    EXPECT_EQ(cosmetic(), first);
    Random::Seed(8);
    EXPECT_NE(cosmetic(), first);
    for (int i = 0; i < 1000; ++i) {
        const float f = Random::CosmeticRange(0.9f, 1.05f);
        ASSERT_TRUE(f >= 0.9f && f <= 1.05f) << f;
        const int k = Random::CosmeticRange(0, 3);
        ASSERT_TRUE(k >= 0 && k < 3) << k;
    }
}

TEST_F(RandomTest, ForcedExtremeOutputs) {
    EXPECT_EQ(Random::ValueFromBits(0), 0.0f);
    EXPECT_EQ(Random::ValueFromBits(0xffffffffu), 1.0f);
    EXPECT_EQ(Random::ValueFromBits(0xffu), 0.0f); // the low 8 bits are dropped
    EXPECT_EQ(Random::RangeFromBits(0, 0, 3), 0);
    // The results fit taking the top 24 bits as a fraction of 2^24: 0xffffff * 3 / 2^24 is just
    // under 3 and truncates to 2, while 0x80000000 gives 1.5 and so 1.
    EXPECT_EQ(Random::RangeFromBits(0xffffffffu, 0, 3), 2);
    EXPECT_EQ(Random::RangeFromBits(0xffffffffu, -3, 0), -1);
    EXPECT_EQ(Random::RangeFromBits(0x80000000u, 0, 3), 1);
    EXPECT_EQ(Random::RangeFromBits(0xffffffffu, 4, 4), 4);
    // With max below min, as with an empty range, the result is min.
    EXPECT_EQ(Random::RangeFromBits(0xffffffffu, 4, 1), 4);
    // The width is 2^32 - 1, which no signed 32-bit integer holds. With 24 bits the largest offset
    // is 2^32 - 257, and counted from INT32_MIN that is INT32_MAX - 256.
    EXPECT_EQ(Random::RangeFromBits(0xffffffffu, INT32_MIN, INT32_MAX), INT32_MAX - 256);
    EXPECT_EQ(Random::RangeFromBits(0, INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST_F(RandomTest, IntegerRangeIsEvenAndExcludesMax) {
    std::array<int, 3> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++counts[v];
    }
    // The standard error of a share of 1/3 over 100000 draws is about 0.0015, so 0.01 leaves ample
    // room.
    for (int c : counts)
        EXPECT_NEAR(c / double(kDraws), 1.0 / 3.0, 0.01);
}

TEST_F(RandomTest, FloatRangeStaysInsideBothOrders) {
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Range(2.0f, 4.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 4.0f);
        sum += v;
        const float r = Random::Range(4.0f, 2.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 4.0f);
    }
    EXPECT_NEAR(sum / kDraws, 3.0, 0.01);
}

TEST_F(RandomTest, CircleSphereAndRotationAreUniform) {
    double circle = 0, sphere = 0;
    Vec3 forwardSum(0);
    for (int i = 0; i < kDraws; ++i) {
        const Vec2 p = Random::InsideUnitCircle();
        ASSERT_LE(glm::dot(p, p), 1.0f);
        circle += glm::dot(p, p);
        const Vec3 s = Random::InsideUnitSphere();
        ASSERT_LE(glm::dot(s, s), 1.0f);
        sphere += glm::dot(s, s);
        const engine::Quat q = Random::Rotation();
        ASSERT_NEAR(glm::length(q), 1.0f, 1e-6f);
        forwardSum += math::Rotate(q, Vec3(0, 0, 1));
    }
    // Points spread evenly over the disc have a mean squared radius of 1/2, and over the ball 3/5.
    // Drawing the radius itself evenly would crowd the centre and give 1/3 for both.
    EXPECT_NEAR(circle / kDraws, 0.5, 0.01);
    EXPECT_NEAR(sphere / kDraws, 0.6, 0.01);
    // Evenly spread directions cancel out, so a mean away from zero would show a preferred
    // heading.
    const Vec3 mean = forwardSum / float(kDraws);
    EXPECT_NEAR(mean.x, 0, 0.01);
    EXPECT_NEAR(mean.y, 0, 0.01);
    EXPECT_NEAR(mean.z, 0, 0.01);
}

} // namespace

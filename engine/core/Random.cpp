#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The stream picks the LCG increment (2 * stream + 1). This is the stream whose increment is
// the customary PCG32 default, 0xda3e39cb94b95bdb.
constexpr uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL >> 1;
constexpr uint64_t kMultiplier = 6364136223846793005ULL;

struct Pcg32 {
    uint64_t state = 0;
    uint64_t inc = 1;

    uint32_t Next() {
        const uint64_t old = state;
        state = old * kMultiplier + inc;
        const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
    }

    void Seed(uint64_t seed, uint64_t stream) {
        state = 0;
        inc = (stream << 1u) | 1u;
        Next();
        state += seed;
        Next();
    }
};

Pcg32& Generator() {
    // Seeded at first use so that an unseeded run is still reproducible.
    static Pcg32 generator = [] {
        Pcg32 g;
        g.Seed(0x853c49e6748fea9bULL, kDefaultStream);
        return g;
    }();
    return generator;
}

// The cosmetic generator's stream: any other than the default one.
constexpr uint64_t kCosmeticStream = kDefaultStream ^ 0x5bd1e995ULL;

Pcg32& Cosmetic() {
    static Pcg32 generator = [] {
        Pcg32 g;
        g.Seed(0x853c49e6748fea9bULL, kCosmeticStream);
        return g;
    }();
    return generator;
}

} // namespace

void Random::Seed(uint64_t seed) {
    Generator().Seed(seed, kDefaultStream);
    Cosmetic().Seed(seed, kCosmeticStream);
}
void Random::Seed(uint64_t seed, uint64_t stream) {
    Generator().Seed(seed, stream);
    Cosmetic().Seed(seed, kCosmeticStream);
}

uint32_t Random::NextBits() {
    return Generator().Next();
}

float Random::ValueFromBits(uint32_t k) {
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 (not 2^24) lets 1 come out.
    return static_cast<float>(k >> 8) / 16777215.0f;
}

int Random::RangeFromBits(uint32_t k, int min, int max) {
    if (max <= min) return min;
    // In 64 bits: max - min may exceed the int range (Range(INT_MIN, INT_MAX)).
    const int64_t span = static_cast<int64_t>(max) - min;
    const double offset = std::floor(static_cast<double>(k >> 8) / 16777216.0 * span);
    return static_cast<int>(min + static_cast<int64_t>(offset));
}

float Random::Value() {
    return ValueFromBits(NextBits());
}

float Random::Range(float min, float max) {
    const float v = min + (max - min) * Value();
    // At Value() == 1 the float rounding of max - min can land one step past max.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    return RangeFromBits(NextBits(), min, max);
}

float Random::CosmeticValue() {
    return ValueFromBits(Cosmetic().Next());
}

float Random::CosmeticRange(float min, float max) {
    const float v = min + (max - min) * CosmeticValue();
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

int Random::CosmeticRange(int min, int max) {
    return RangeFromBits(Cosmetic().Next(), min, max);
}

Vec2 Random::CosmeticInsideUnitCircle() {
    for (;;) {
        const float x = CosmeticRange(-1.0f, 1.0f);
        const float y = CosmeticRange(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

Quat Random::Rotation() {
    const double u1 = Value();
    const double u2 = Value();
    const double u3 = Value();
    const double twoPi = 2.0 * 3.14159265358979323846;
    const double a = std::sqrt(1.0 - u1);
    const double b = std::sqrt(u1);
    return math::Normalized(math::MakeQuat(static_cast<float>(a * std::sin(twoPi * u2)),
                                           static_cast<float>(a * std::cos(twoPi * u2)),
                                           static_cast<float>(b * std::sin(twoPi * u3)),
                                           static_cast<float>(b * std::cos(twoPi * u3))));
}

} // namespace engine

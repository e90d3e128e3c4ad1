/*
 * Stateless math helpers: clamped interpolation, distance tests, rounding and clamping.
 */
#include "core/Utils.h"

#include <cmath>
#include <limits>

float Utils::Lerp(float from, float to, float rate) {
    if (rate < 0) return from;
    if (rate > 1) return to;
    return (to - from) * rate + from;
}

engine::Vec3 Utils::Vector3Lerp(engine::Vec3 vector1, engine::Vec3 vector2, float rate) {
    if (rate > 1) return vector2;
    if (rate < 0) return vector1;
    return vector1 + (vector2 - vector1) * rate;
}

bool Utils::IsDistanceLow(engine::Vec3 point0, engine::Vec3 point1, float distance) {
    engine::Vec3 d = point1 - point0;
    // Comparing squares spares a square root; distance must not be negative, as -2 would act like
    // 2.
    return glm::dot(d, d) < distance * distance;
}

bool Utils::IsDistanceHigh(engine::Vec3 point0, engine::Vec3 point1, float distance) {
    engine::Vec3 d = point1 - point0;
    return glm::dot(d, d) > distance * distance;
}

int Utils::RoundToInt(float arg) {
    // A float outside the int range converts with undefined behaviour, so saturate first.
    float v = std::trunc(arg + 0.5f);
    // NaN fails both comparisons below, so it has to be caught before the cast.
    if (std::isnan(v)) return 0;
    // The bound is 2^31 because the largest int has no exact float; -2^31 is a valid int, hence
    // the strict test below.
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// With ratio 10, 1.27 becomes 12.7, then 12, then 1.2, and -1.27 becomes -1.2. The ratio must not
// be zero.
engine::Vec3 Utils::NoiseFilter(engine::Vec3 vector, float ratio) {
    // trunc, not an int cast: same result in range, and no overflow for large coordinates.
    return {std::trunc(vector.x * ratio) / ratio, std::trunc(vector.y * ratio) / ratio,
            std::trunc(vector.z * ratio) / ratio};
}

float Utils::ClampLowFirst(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

engine::Vec3 Utils::ClampToRect(engine::Vec3 point, float bottom, float top, float left,
                                float right) {
    return {point.x, ClampLowFirst(point.y, bottom, top), ClampLowFirst(point.z, left, right)};
}

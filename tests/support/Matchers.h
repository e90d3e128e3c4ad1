// Matchers for the engine's vectors and colours, with readable failure messages:
//   EXPECT_THAT(p, VecNear(Vec3(0, 10, -20)));
//   EXPECT_THAT(c, ColorNear(Color(1, 0.5f, 0), 1e-3f));
//   EXPECT_THAT(pixel, RgbNear(GROUND, 0.03f));
// Each component must lie within the tolerance (inclusive); a NaN matches nothing.
#pragma once

#include "engine/core/Math.h"

#include <cmath>
#include <gmock/gmock.h>
#include <ostream>

namespace glm {
// gtest prints glm vectors through these (found by argument-dependent lookup).
template <length_t L, class T, qualifier Q>
void PrintTo(const vec<L, T, Q>& v, std::ostream* os) {
    *os << "(";
    for (length_t i = 0; i < L; ++i)
        *os << (i ? ", " : "") << v[i];
    *os << ")";
}
template <class T, qualifier Q>
void PrintTo(const qua<T, Q>& q, std::ostream* os) {
    *os << "quat(w " << q.w << ", x " << q.x << ", y " << q.y << ", z " << q.z << ")";
}
} // namespace glm

namespace engine {
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
} // namespace engine

namespace skyreel_test {

constexpr float DEFAULT_TOLERANCE = 1e-4f;

namespace detail {
inline bool Within(float actual, float expected, float tolerance) {
    return std::abs(actual - expected) <= tolerance;
}
} // namespace detail

MATCHER_P2(VecNearMatcher, expected, tolerance,
           std::string(negation ? "is not" : "is") + " within " +
               ::testing::PrintToString(tolerance) + " of " + ::testing::PrintToString(expected) +
               " in every component") {
    for (decltype(expected.length()) i = 0; i < expected.length(); ++i)
        if (!detail::Within(arg[i], expected[i], tolerance)) {
            *result_listener << "component " << i << " is off by " << (arg[i] - expected[i]);
            return false;
        }
    return true;
}

MATCHER_P3(ColorNearMatcher, expected, tolerance, channels,
           std::string(negation ? "is not" : "is") + " within " +
               ::testing::PrintToString(tolerance) + " of " + ::testing::PrintToString(expected) +
               (channels == 4 ? " in every channel" : " in red, green and blue")) {
    const float a[4] = {arg.r, arg.g, arg.b, arg.a};
    const float e[4] = {expected.r, expected.g, expected.b, expected.a};
    static const char* names[4] = {"r", "g", "b", "a"};
    for (int i = 0; i < channels; ++i)
        if (!detail::Within(a[i], e[i], tolerance)) {
            *result_listener << names[i] << " is off by " << (a[i] - e[i]);
            return false;
        }
    return true;
}

// A 2-, 3- or 4-component vector within `tolerance` of `expected` in every component.
inline auto VecNear(engine::Vec2 expected, float tolerance = DEFAULT_TOLERANCE) {
    return VecNearMatcher(expected, tolerance);
}
inline auto VecNear(engine::Vec3 expected, float tolerance = DEFAULT_TOLERANCE) {
    return VecNearMatcher(expected, tolerance);
}
inline auto VecNear(engine::Vec4 expected, float tolerance = DEFAULT_TOLERANCE) {
    return VecNearMatcher(expected, tolerance);
}
inline auto ColorNear(const engine::Color& expected, float tolerance = DEFAULT_TOLERANCE) {
    return ColorNearMatcher(expected, tolerance, 4);
}
// Alpha left out: for pixels read back from a picture.
inline auto RgbNear(const engine::Color& expected, float tolerance = DEFAULT_TOLERANCE) {
    return ColorNearMatcher(expected, tolerance, 3);
}

} // namespace skyreel_test

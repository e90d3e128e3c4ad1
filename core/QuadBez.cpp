/*
 * Evaluates a quadratic curve from its Bernstein weights, and its derivative as linear in t.
 */
#include "core/QuadBez.h"

engine::Vec3 QuadBez::Interp(float t) const {
    float u = 1 - t;
    return u * u * point0 + 2 * u * t * point1 + t * t * point2;
}

engine::Vec3 QuadBez::Velocity(float t) const {
    return (2.0f * point0 - 4.0f * point1 + 2.0f * point2) * t + 2.0f * point1 - 2.0f * point0;
}

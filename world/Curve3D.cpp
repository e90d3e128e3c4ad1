/*
 * Evaluates a curve straight from its control points, picking the formula by their number. Nothing
 * is cached, so the points may change between calls.
 */
#include "world/Curve3D.h"

#include <algorithm>
#include <cmath>

float Curve3D::length() const {
    float sum = 0;
    for (size_t i = 1; i < points.size(); ++i)
        sum += glm::length(points[i] - points[i - 1]);
    return sum;
}

engine::Vec3 Curve3D::Interp(float t) const {
    const size_t n = points.size();
    if (n == 0) return engine::Vec3(0);
    if (n == 1) return points[0];
    if (n == 2) return engine::math::Lerp(points[0], points[1], t);
    if (n == 3) {
        float s = 1 - t;
        return s * s * points[0] + 2 * s * t * points[1] + t * t * points[2];
    }
    // With 5 points there are 2 spans: t = 0.75 gives s = 1.5, k = 1, u = 0.5. At t = 1, s is 2
    // but k is held at 1, so u = 1 lands on points[3].
    const int spans = static_cast<int>(n) - 3;
    float s = static_cast<float>(spans) * t;
    // Kept on the spline's spans for any t, so a parameter outside [0, 1] never reads past the
    // control points.
    int k = std::clamp(static_cast<int>(std::floor(s)), 0, spans - 1);
    float u = s - static_cast<float>(k);
    const engine::Vec3 &a = points[static_cast<size_t>(k)], &b = points[static_cast<size_t>(k) + 1],
                       &c = points[static_cast<size_t>(k) + 2],
                       &d = points[static_cast<size_t>(k) + 3];
    // At u = 0 this reduces to b and at u = 1 to c, which is why neighbouring spans join.
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) +
                   (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) + (-a + c) * u + 2.0f * b);
}

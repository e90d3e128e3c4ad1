/*
 * Turns a clamped range of texture coordinates about a point, writing into the caller's list and
 * returning that same list. Both methods take their bounds from Range and differ only in how they
 * compute the rotation.
 */
#include "text/UVRotate.h"

#include <algorithm>
#include <cmath>

namespace {

// The clamped index range [first, last] of the list; first > last when it is empty.
std::pair<int, int> Range(const std::vector<engine::Vec2>& uv, int startIndex, int endIndex) {
    // The size becomes an int before 1 is taken off, so an empty list gives last = -1 and the
    // loops do not run.
    return {std::max(startIndex, 0), std::min(endIndex, static_cast<int>(uv.size()) - 1)};
}

} // namespace

std::vector<engine::Vec2>& UVRotate::RotateUVArownd(engine::Vec2 p, std::vector<engine::Vec2>& uv,
                                                    float angle, int startIndex, int endIndex) {
    const float r = angle * 0.017453292f;
    const float c = std::cos(r), s = std::sin(r);
    auto [first, last] = Range(uv, startIndex, endIndex);
    for (int i = first; i <= last; ++i) {
        engine::Vec2 d = uv[i] - p;
        // About (0.5, 0.5) by 90 degrees, (1, 0.5) has d = (0.5, 0), which turns to (0, 0.5) and
        // lands on (0.5, 1).
        uv[i] = p + engine::Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
    return uv;
}

std::vector<engine::Vec2>& UVRotate::RotateUVArowndQuat(engine::Vec2 p,
                                                        std::vector<engine::Vec2>& uv, float angle,
                                                        int startIndex, int endIndex) {
    const engine::Quat q = glm::angleAxis(glm::radians(angle), engine::Vec3(0, 0, 1));
    auto [first, last] = Range(uv, startIndex, endIndex);
    for (int i = first; i <= last; ++i) {
        engine::Vec3 d = q * engine::Vec3(uv[i] - p, 0);
        uv[i] = p + engine::Vec2(d);
    }
    return uv;
}

#pragma once
// Geometry shared by the line and trail renderers (and the fades of the particle emitter): a
// camera-facing ribbon through world points, and what changes along it.

#include "engine/core/Math.h"
#include "engine/render/Aabb.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <vector>

namespace engine {

// A camera-facing ribbon through world points, one width and colour per point. Every
// triangle is wound clockwise for the viewer, so back-face culling keeps it.
void BuildRibbon(const std::vector<Vec3>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, const CameraView& view, Mesh& out);

// From a to b as t runs over 0..1 (clamped), per component.
inline Color FadeColor(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t};
}
inline float Fade(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// The box around the points, grown by pad on every side.
inline Aabb PointBounds(const std::vector<Vec3>& pts, float pad) {
    Aabb b;
    for (const Vec3& p : pts)
        b.Encapsulate(p);
    b.Expand(pad);
    return b;
}

} // namespace engine

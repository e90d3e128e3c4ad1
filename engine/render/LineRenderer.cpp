/*
 * Turns the position list into a ribbon mesh for each view, with width and colour running from the
 * start values to the end values. Both the bounds and the mesh take their points from WorldPoints,
 * so they agree on the space used.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/Ribbon.h"

#include <algorithm>
#include <cmath>

namespace engine {

SKY_REFLECT(LineRenderer) {
    SKY_FIELD(positions);
    SKY_FIELD(useWorldSpace);
    SKY_FIELD(startWidth);
    SKY_FIELD(endWidth);
    SKY_FIELD(startColor);
    SKY_FIELD(endColor);
}

void LineRenderer::SetPosition(int i, Vec3 p) {
    if (i >= 0 && static_cast<size_t>(i) < positions.size()) positions[i] = p;
}

Vec3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= positions.size()) return Vec3(0.0f);
    return positions[i];
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return positions;
    std::vector<Vec3> out;
    out.reserve(positions.size());
    for (const Vec3& p : positions)
        out.push_back(transform().TransformPoint(p));
    return out;
}

Aabb LineRenderer::worldBounds() const {
    // Fewer than two points make no segment, so the box stays empty.
    if (positions.size() < 2) return Aabb{};
    return PointBounds(WorldPoints(), std::max(startWidth, endWidth));
}

const Mesh* LineRenderer::PrepareMesh(const CameraView& view) {
    std::vector<Vec3> pts = WorldPoints();
    const size_t n = pts.size();
    std::vector<float> w(n);
    std::vector<Color> c(n);
    for (size_t i = 0; i < n; ++i) {
        // Progress goes by index, not distance: with 5 points, the second has t = 0.25 however far
        // away it lies. A single point gets 0 instead of dividing by zero.
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        w[i] = Fade(startWidth, endWidth, t);
        c[i] = FadeColor(startColor, endColor, t);
    }
    BuildRibbon(pts, w, c, view, mesh_);
    return &mesh_;
}

} // namespace engine

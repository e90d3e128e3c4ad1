#include "engine/render/Ribbon.h"

namespace engine {

namespace {

// Front faces are clockwise on screen: their cross product points back at the viewer.
void PushTriangle(std::vector<int>& tri, const std::vector<Vec3>& v, int a, int b, int c,
                  const Vec3& forward) {
    Vec3 n = glm::cross(v[b] - v[a], v[c] - v[a]);
    if (glm::dot(n, forward) > 0.0f) std::swap(b, c);
    tri.insert(tri.end(), {a, b, c});
}

} // namespace

void BuildRibbon(const std::vector<Vec3>& pts, const std::vector<float>& widths,
                 const std::vector<Color>& colors, const CameraView& view, Mesh& out) {
    const size_t n = pts.size();
    if (n < 2) {
        if (!out.vertices().empty()) out.Clear();
        return;
    }
    // One set of lists for every ribbon (drawing is the main thread's), copied into the mesh's
    // own storage: a frame's trails allocate nothing once the lists have grown.
    static std::vector<Vec3> v;
    static std::vector<Vec2> uv;
    static std::vector<Color> col;
    static std::vector<int> tri;
    v.assign(n * 2, Vec3(0));
    uv.assign(n * 2, Vec2(0));
    col.assign(n * 2, Color());
    for (size_t i = 0; i < n; ++i) {
        Vec3 t = pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0];
        Vec3 side = glm::cross(t, view.forward);
        float len = glm::length(side);
        // A segment along the view shows as a point; any side will do.
        side = len > 1e-6f ? side / len : view.up;
        side *= widths[i] * 0.5f;
        v[2 * i] = pts[i] - side;
        v[2 * i + 1] = pts[i] + side;
        float u = static_cast<float>(i) / static_cast<float>(n - 1);
        uv[2 * i] = Vec2(u, 0.0f);
        uv[2 * i + 1] = Vec2(u, 1.0f);
        col[2 * i] = col[2 * i + 1] = colors[i];
    }
    tri.clear();
    tri.reserve((n - 1) * 6);
    for (size_t i = 0; i + 1 < n; ++i) {
        int a = static_cast<int>(2 * i);
        PushTriangle(tri, v, a, a + 1, a + 3, view.forward);
        PushTriangle(tri, v, a + 3, a + 2, a, view.forward);
    }
    out.SetVertices(v);
    out.SetUV(uv);
    out.SetColors(col);
    // A ribbon of the same length seen the same way makes the same triangles: kept as they are.
    if (tri != out.triangles()) out.AssignTriangles(tri); // into the storage held
}

} // namespace engine

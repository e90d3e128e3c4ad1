/*
 * Holds a mesh's vertex, uv, colour, triangle and normal lists and counts changes in version_, by
 * which cached results are known to be stale. Changing vertices refreshes the bounds, but normals
 * are only rebuilt when RecalculateNormals is called. TilesRectangle relies on the bounds and
 * caches its answer per version.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Version, rectangle cache and GPU resource are not copied; they start from their defaults.
Mesh::Mesh(const Mesh& o)
    : Asset(o), vertices_(o.vertices_), uv_(o.uv_), colors_(o.colors_), triangles_(o.triangles_),
      normals_(o.normals_), bounds_(o.bounds_) {}

Mesh& Mesh::operator=(const Mesh& o) {
    if (this == &o) return *this;
    Asset::operator=(o);
    vertices_ = o.vertices_;
    uv_ = o.uv_;
    colors_ = o.colors_;
    triangles_ = o.triangles_;
    normals_ = o.normals_;
    bounds_ = o.bounds_;
    // Moves this mesh's own version on instead of taking the other's, which could equal the
    // version of the GPU copy held here and hide the change.
    MarkChanged();
    return *this;
}

namespace {
template <class T>
bool Same(const std::vector<T>& held, std::span<const T> given) {
    // Sizes are compared first because std::equal reads as many held elements as were given. A NaN
    // never equals itself, so a list containing one counts as changed.
    return held.size() == given.size() && std::equal(given.begin(), given.end(), held.begin());
}
} // namespace

void Mesh::SetVertices(std::vector<Vec3>&& v) {
    if (Same<Vec3>(vertices_, v)) return;
    vertices_ = std::move(v);
    RecalculateBounds();
    MarkChanged();
}
void Mesh::AssignVertices(std::span<const Vec3> v) {
    if (Same(vertices_, v)) return;
    vertices_.assign(v.begin(), v.end());
    RecalculateBounds();
    MarkChanged();
}

void Mesh::SetUV(std::vector<Vec2>&& uv) {
    if (Same<Vec2>(uv_, uv)) return;
    uv_ = std::move(uv);
    MarkChanged();
}
void Mesh::AssignUV(std::span<const Vec2> uv) {
    if (Same(uv_, uv)) return;
    uv_.assign(uv.begin(), uv.end());
    MarkChanged();
}

void Mesh::SetColors(std::vector<Color>&& c) {
    if (Same<Color>(colors_, c)) return;
    colors_ = std::move(c);
    MarkChanged();
}
void Mesh::AssignColors(std::span<const Color> c) {
    if (Same(colors_, c)) return;
    colors_.assign(c.begin(), c.end());
    MarkChanged();
}

// The whole list is checked before anything is stored, so a refusal leaves triangles and version
// alone. With 4 vertices, index 3 passes and 4 is refused.
bool Mesh::SetTriangles(std::vector<int> t) {
    if (t.size() % 3 != 0) return false;
    for (int i : t)
        if (i < 0 || static_cast<size_t>(i) >= vertices_.size()) return false;
    triangles_ = std::move(t);
    RecalculateBounds();
    MarkChanged();
    return true;
}

bool Mesh::AssignTriangles(std::span<const int> t) {
    if (t.size() % 3 != 0) return false;
    for (int i : t)
        if (i < 0 || static_cast<size_t>(i) >= vertices_.size()) return false;
    if (Same(triangles_, t)) return true;
    triangles_.assign(t.begin(), t.end());
    RecalculateBounds();
    MarkChanged();
    return true;
}

bool Mesh::TilesRectangle(std::array<Vec3, 4>& corners) const {
    const Vec3 lo = bounds_.min, hi = bounds_.max;
    // The corners are filled in before the cache is consulted because they are not cached
    // themselves; they are written even when the answer is false. Seen along +z they run clockwise
    // from the lower left.
    corners = {Vec3(lo.x, lo.y, lo.z), Vec3(lo.x, hi.y, lo.z), Vec3(hi.x, hi.y, lo.z),
               Vec3(hi.x, lo.y, lo.z)};
    if (tilesCheckedAt_ == version_) return tiles_;
    // Recorded before the tests, so that a false from an early return is cached too.
    tilesCheckedAt_ = version_;
    tiles_ = false;
    const size_t n = triangles_.size() / 3;
    // The limit of 64 triangles keeps the pairwise edge comparison below to at most 192 edges.
    if (n == 0 || n > 64 || vertices_.empty() || hi.z - lo.z > 1e-6f) return false;
    const double area = static_cast<double>(hi.x - lo.x) * (hi.y - lo.y);
    // Written as a negation so that a NaN area is rejected as well.
    if (!(area > 0)) return false;
    // One winding for every triangle, and their areas adding up to the rectangle's: with the
    // edges below that means each point is covered once (the covering has degree 1).
    double sum = 0;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec3 &a = vertices_[triangles_[3 * i]], &b = vertices_[triangles_[3 * i + 1]],
                   &c = vertices_[triangles_[3 * i + 2]];
        // Twice the signed area, negative for clockwise: (0,0), (0,1), (1,0) gives 0 * 0 - 1 * 1 =
        // -1, adding 0.5 to the sum. Two such halves fill a unit square.
        const double twice = static_cast<double>(b.x - a.x) * (c.y - a.y) -
                             static_cast<double>(b.y - a.y) * (c.x - a.x);
        const int s = twice > 0 ? 1 : twice < 0 ? -1 : 0;
        if (s == 0 || (sign != 0 && s != sign)) return false;
        sign = s;
        sum += std::abs(twice) / 2;
    }
    if (std::abs(sum - area) > 1e-5 * area) return false;
    // Every edge inside is shared by exactly two triangles, run in opposite directions; every
    // other edge lies on the rectangle's border.
    struct Edge {
        int from, to;
    };
    std::vector<Edge> edges;
    edges.reserve(3 * n);
    // Each corner is joined to the next one in its own triangle, wrapping at the third: i = 4
    // leads to 5, and i = 5 back to 3.
    for (size_t i = 0; i < 3 * n; ++i)
        edges.push_back({triangles_[i], triangles_[i - i % 3 + (i + 1) % 3]});
    auto onBorder = [&](const Vec3& a, const Vec3& b) {
        return (a.x == lo.x && b.x == lo.x) || (a.x == hi.x && b.x == hi.x) ||
               (a.y == lo.y && b.y == lo.y) || (a.y == hi.y && b.y == hi.y);
    };
    // An edge finds itself once, so same must be exactly 1. For triangles 0,1,2 and 0,2,3, edge 2
    // to 0 meets its opposite 0 to 2, and the other four must lie on the border. Matching goes by
    // index, so an inner seam with duplicated vertices fails.
    for (const Edge& e : edges) {
        int same = 0, opposite = 0;
        for (const Edge& o : edges) {
            same += o.from == e.from && o.to == e.to;
            opposite += o.from == e.to && o.to == e.from;
        }
        if (same != 1 || opposite > 1) return false;
        if (opposite == 0 && !onBorder(vertices_[e.from], vertices_[e.to])) return false;
    }
    tiles_ = true;
    return true;
}

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    normals_.clear();
    bounds_ = Aabb{};
    MarkChanged();
}

// Covers every vertex, including those no triangle uses; without vertices the box stays empty.
void Mesh::RecalculateBounds() {
    bounds_ = Aabb{};
    for (const Vec3& v : vertices_)
        bounds_.Encapsulate(v);
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vec3(0.0f));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vec3& a = vertices_[triangles_[i]];
        const Vec3& b = vertices_[triangles_[i + 1]];
        const Vec3& c = vertices_[triangles_[i + 2]];
        // Clockwise on screen is front: for a viewer looking along +z at a clockwise triangle
        // this cross product points back at the viewer (-z). Unnormalised, so big faces weigh more.
        Vec3 n = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k)
            normals_[triangles_[i + k]] += n;
    }
    for (Vec3& n : normals_) {
        float len = glm::length(n);
        // A vertex that no triangle uses, or whose face normals cancel out, keeps a zero normal
        // instead of dividing by zero.
        n = len < 1e-12f ? Vec3(0.0f) : n / len;
    }
    MarkChanged();
}

} // namespace engine

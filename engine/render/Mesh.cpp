#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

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
    MarkChanged();
    return *this;
}

namespace {
template <class T>
bool Same(const std::vector<T>& held, std::span<const T> given) {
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

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    normals_.clear();
    bounds_ = Aabb{};
    MarkChanged();
}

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
        n = len < 1e-12f ? Vec3(0.0f) : n / len;
    }
    MarkChanged();
}

} // namespace engine

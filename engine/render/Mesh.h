#pragma once
// Triangle meshes: the vertex lists a renderer draws. Plain data on the CPU; the render device
// keeps its own GPU copy and refreshes it whenever `version()` has moved on since its upload.

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Aabb.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// Whatever a render device keeps for an asset (buffers, texture names). Owned by the asset so
// that it dies with it; the device tells from `version` whether it is stale.
struct GpuResource {
    uint64_t version = 0;
    virtual ~GpuResource() = default;
};

class Mesh : public Asset {
public:
    Mesh() = default;
    // A copy is a separate mesh: same lists, no GPU copy yet.
    Mesh(const Mesh& o);
    Mesh& operator=(const Mesh& o);

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    // Empty means white everywhere.
    const std::vector<Color>& colors() const { return colors_; }
    // Index triples; every index is below the vertex count.
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const Aabb& bounds() const { return bounds_; }

    // Assign vertices before triangles that use them: triangles with an index out of range are
    // refused (the call returns false and leaves the triangles as they were).
    // A list equal to the one held changes nothing (no new version, so no upload). The copying
    // forms (a span, a list kept by the caller) reuse the mesh's storage: once it has the room,
    // a per-frame edit allocates nothing.
    void SetVertices(std::vector<Vec3>&& v);
    void SetVertices(const std::vector<Vec3>& v) { AssignVertices(v); }
    void AssignVertices(std::span<const Vec3> v);
    void SetUV(std::vector<Vec2>&& uv);
    void SetUV(const std::vector<Vec2>& uv) { AssignUV(uv); }
    void AssignUV(std::span<const Vec2> uv);
    void SetColors(std::vector<Color>&& c);
    void SetColors(const std::vector<Color>& c) { AssignColors(c); }
    void AssignColors(std::span<const Color> c);
    bool SetTriangles(std::vector<int> t);
    // As SetTriangles, copying into the storage held; a list equal to the one held changes
    // nothing.
    bool AssignTriangles(std::span<const int> t);
    void Clear();

    void RecalculateBounds();
    // Face normals averaged per vertex, by the clockwise-is-front rule of the renderer.
    void RecalculateNormals();

    // Whether the triangles tile the rectangle their vertices span, flat at one z (every point
    // of it covered, nothing outside): the shape of a backdrop. `corners` gets the rectangle's
    // corners. Worked out once per version; meshes of more than 64 triangles never count.
    bool TilesRectangle(std::array<Vec3, 4>& corners) const;

    // Bumped by every change; a device re-uploads when its copy is older.
    uint64_t version() const { return version_; }
    void MarkChanged() { ++version_; }

    mutable std::unique_ptr<GpuResource> gpu;

private:
    std::vector<Vec3> vertices_;
    std::vector<Vec2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    std::vector<Vec3> normals_;
    Aabb bounds_;
    uint64_t version_ = 1;
    mutable uint64_t tilesCheckedAt_ = 0; // the version TilesRectangle last looked at
    mutable bool tiles_ = false;
};

} // namespace engine

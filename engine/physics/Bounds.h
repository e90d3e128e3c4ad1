// Engine physics: world axis-aligned boxes, for broadphase culling and the closest point on a
// collider's bounds. Extents are half sizes; a box with zero extents is a point.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    // Faces count as inside.
    bool Contains(Vec3 p) const;
    // p clamped to the box: p itself when inside.
    Vec3 ClosestPoint(Vec3 p) const;
    bool Intersects(const Bounds& other) const; // touching counts

    static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

} // namespace engine

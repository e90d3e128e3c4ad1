#pragma once
// Axis-aligned box of the renderer, in world or mesh space, grown point by point. An empty box
// (no point added yet) has min > max and intersects nothing; renderers with nothing to draw
// report it. The physics module's Bounds (centre and extents) is the game-facing form.

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

#include <limits>

namespace engine {

struct Aabb {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{-std::numeric_limits<float>::max()};

    static Aabb FromMinMax(const Vec3& lo, const Vec3& hi) { return Aabb{lo, hi}; }
    static Aabb FromCenterSize(const Vec3& c, const Vec3& size) {
        return Aabb{c - size * 0.5f, c + size * 0.5f};
    }

    bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return (max - min) * 0.5f; }

    void Encapsulate(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Aabb& b) {
        if (b.empty()) return;
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
    void Expand(float amount) {
        if (empty()) return;
        min -= Vec3(amount * 0.5f);
        max += Vec3(amount * 0.5f);
    }
    // An empty box becomes a point at the origin.
    Bounds ToBounds() const { return empty() ? Bounds{} : Bounds::FromMinMax(min, max); }
    // Touching boxes intersect.
    bool Intersects(const Aabb& o) const {
        if (empty() || o.empty()) return false;
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }

    // The box around this box carried through an affine matrix (8 corners).
    Aabb Transformed(const Mat4& m) const {
        Aabb out;
        if (empty()) return out;
        for (int i = 0; i < 8; ++i) {
            Vec3 c((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
            out.Encapsulate(Vec3(m * Vec4(c, 1.0f)));
        }
        return out;
    }
};

} // namespace engine

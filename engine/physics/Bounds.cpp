/*
 * Tests points and boxes axis by axis in world space; two boxes meet when their centers are no
 * further apart than the summed extents on every axis.
 */
#include "engine/physics/Bounds.h"

#include <cmath>

namespace engine {

bool Bounds::Contains(Vec3 p) const {
    const Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Vec3 Bounds::ClosestPoint(Vec3 p) const {
    return glm::clamp(p, min(), max());
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vec3 d = glm::abs(center - other.center);
    const Vec3 e = extents + other.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

} // namespace engine

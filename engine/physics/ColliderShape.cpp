/*
 * Answers overlap, distance and bounds queries on world-space spheres, oriented boxes and
 * profiles, which are open chains of points joined by segments. Overlaps orders its two shapes by
 * kind and hands each pair to a matching test, built on closest points, slab clipping or
 * separating axes. The overlap tests widen their limits by kTouchSlop, so shapes that just touch
 * count as overlapping despite rounding.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::physics {

namespace {

using Kind = ColliderShape::Kind;

// Stops at the first segment that passes. A profile with fewer than two points has no segments and
// gives false.
template <class F>
bool AnySegment(const ColliderShape& profile, F&& test) {
    for (size_t i = 1; i < profile.points.size(); ++i)
        if (test(profile.points[i - 1], profile.points[i])) return true;
    return false;
}

// With fewer than two points the result stays infinite, so no sphere reaches such a profile.
float SegmentDistance(const ColliderShape& profile, Vec3 p) {
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < profile.points.size(); ++i)
        best = std::min(best, glm::distance(p, ClosestPointOnSegment(profile.points[i - 1],
                                                                     profile.points[i], p)));
    return best;
}

// Compares squared lengths, which spares the root. A center inside the box is its own closest
// point, giving distance 0 and a hit.
bool SphereTouchesBox(const ColliderShape& sphere, const ColliderShape& box) {
    const Vec3 d = ClosestPointOnBox(box, sphere.center) - sphere.center;
    const float r = sphere.radius + kTouchSlop;
    return glm::dot(d, d) <= r * r;
}

} // namespace

Vec3 ClosestPointOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Also keeps the division below from running on zero.
    if (len2 <= 0) return a; // a repeated vertex is a point
    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Projects the offset on each box axis and clamps it to the half size: 5 along an axis with half
// size 2 becomes 2. This relies on the axes being perpendicular and of unit length.
Vec3 ClosestPointOnBox(const ColliderShape& box, Vec3 p) {
    const Vec3 d = p - box.center;
    Vec3 out = box.center;
    for (int i = 0; i < 3; ++i)
        out += box.axis[i] * std::clamp(glm::dot(d, box.axis[i]), -box.half[i], box.half[i]);
    return out;
}

bool SegmentMeetsBox(const ColliderShape& box, Vec3 a, Vec3 b) {
    // Slabs in the box's own frame, over the segment parameter t in [0, 1].
    float t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(a - box.center, box.axis[i]);
        const float d = glm::dot(b - a, box.axis[i]);
        const float h = box.half[i] + kTouchSlop;
        // Dividing by a d this small would blow up; the start's offset alone decides whether the
        // segment lies within the slab.
        if (std::abs(d) < 1e-12f) {
            if (o < -h || o > h) return false; // parallel to this slab and outside it
            continue;
        }
        // With o = -3, d = 4 and h = 1 (slop included), the segment enters at 0.5 and leaves at 1.
        // A negative d yields the two in reverse, hence the swap.
        float enter = (-h - o) / d, leave = (h - o) / d;
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        // The stretches inside each slab must share some t; once they don't, no point of the
        // segment is in all three.
        if (t0 > t1) return false;
    }
    return true;
}

bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    // Separating axes: the 3 + 3 face normals and the 9 edge cross products, in a's frame. The
    // small term added to |R| keeps near-parallel edge pairs, whose cross product is almost zero,
    // from producing a false separating axis out of rounding noise.
    float R[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(a.axis[i], b.axis[j]);
            absR[i][j] = std::abs(R[i][j]) + 1e-6f;
        }
    const Vec3 tw = b.center - a.center;
    const float t[3] = {glm::dot(tw, a.axis[0]), glm::dot(tw, a.axis[1]), glm::dot(tw, a.axis[2])};
    const float* ea = &a.half[0];
    const float* eb = &b.half[0];

    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb + kTouchSlop) return false;
    }
    // The center offset is held in a's frame, so it is carried over to b's axis j through column j
    // of R.
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float dist = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::abs(dist) > ra + eb[j] + kTouchSlop) return false;
    }
    // On the cross product of a's axis i and b's axis j, each box's own crossed axis projects to
    // zero, so two terms per box remain.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float dist = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::abs(dist) > ra + rb + kTouchSlop) return false;
        }
    }
    return true;
}

Bounds BoundsOf(const ColliderShape& s) {
    switch (s.kind) {
    case Kind::Sphere:
        return {s.center, Vec3(s.radius)};
    case Kind::Box: {
        // Each world extent sums the reach of all three box axes: half sizes 1 and 1 turned by 45
        // degrees reach about 1.41.
        Vec3 e{0};
        for (int i = 0; i < 3; ++i)
            e += glm::abs(s.axis[i]) * s.half[i];
        return {s.center, e};
    }
    case Kind::Profile: {
        if (s.points.empty()) return {s.center, Vec3(0)};
        Vec3 lo = s.points[0], hi = s.points[0];
        for (const Vec3& p : s.points) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return Bounds::FromMinMax(lo, hi);
    }
    }
    return {};
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
    // Swapping leaves only pairs with a.kind <= b.kind to handle. Equal kinds don't swap, so the
    // recursion goes one level deep at most.
    if (a.kind > b.kind) return Overlaps(b, a); // Sphere < Box < Profile below
    switch (a.kind) {
    case Kind::Sphere:
        switch (b.kind) {
        case Kind::Sphere: {
            const Vec3 d = a.center - b.center;
            const float r = a.radius + b.radius + kTouchSlop;
            return glm::dot(d, d) <= r * r;
        }
        case Kind::Box:
            return SphereTouchesBox(a, b);
        case Kind::Profile:
            return SegmentDistance(b, a.center) <= a.radius + kTouchSlop;
        }
        break;
    case Kind::Box:
        if (b.kind == Kind::Box) return BoxesOverlap(a, b);
        return AnySegment(b, [&](Vec3 p, Vec3 q) { return SegmentMeetsBox(a, p, q); });
    // After the swap, only two profiles get here, and they never count as overlapping.
    case Kind::Profile:
        return false;
    }
    return false;
}

float DistanceTo(const ColliderShape& s, Vec3 p) {
    switch (s.kind) {
    case Kind::Sphere:
        // A point inside the sphere would come out negative, so it is held at 0, matching the box,
        // where an inside point is its own closest point.
        return std::max(0.0f, glm::distance(p, s.center) - s.radius);
    case Kind::Box:
        return glm::distance(p, ClosestPointOnBox(s, p));
    case Kind::Profile:
        return SegmentDistance(s, p);
    }
    return std::numeric_limits<float>::infinity();
}

} // namespace engine::physics

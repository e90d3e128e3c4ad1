// Engine physics, internal to this module: a collider's shape resolved to world space at one
// pose, and the exact tests between shapes. The world builds one per collider per step, so a
// profile's point list is reused rather than reallocated.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

#include <vector>

namespace engine::physics {

// Touching counts. Shapes that touch in exact arithmetic can miss by a rounding in float (a
// sphere resting on a box face, two boxes sharing a face), so every test allows this much, in
// world units. It is far below anything the game can see or tune.
inline constexpr float kTouchSlop = 1e-5f;

struct ColliderShape {
    enum class Kind { Sphere, Box, Profile };
    Kind kind = Kind::Sphere;
    Vec3 center{0};                                   // sphere and box: world centre
    float radius = 0;                                 // sphere: world radius
    Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; // box: unit world axes
    Vec3 half{0};                                     // box: half sizes along axis[i], >= 0
    std::vector<Vec3> points; // profile: world vertices; segments join neighbours
};

Bounds BoundsOf(const ColliderShape& s);

// Touching counts as overlapping. Two profiles never touch: the ground has no thickness and
// there is nothing in the game for ground-to-ground contact to mean.
bool Overlaps(const ColliderShape& a, const ColliderShape& b);

// Distance from p to the shape's surface, 0 when p is inside a sphere or box. A profile with
// fewer than two points has no segments and is infinitely far away.
float DistanceTo(const ColliderShape& s, Vec3 p);

// The primitives, exposed for the module's own tests.
Vec3 ClosestPointOnSegment(Vec3 a, Vec3 b, Vec3 p);
Vec3 ClosestPointOnBox(const ColliderShape& box, Vec3 p);
bool SegmentMeetsBox(const ColliderShape& box, Vec3 a, Vec3 b);
bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b);

} // namespace engine::physics

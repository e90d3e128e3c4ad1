// Engine physics: the static facade game code calls, over the current runtime's PhysicsWorld.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/OverlapHits.h"
#include "engine/physics/ProfileCollider.h"
#include "engine/physics/SphereCollider.h"

#include <cstdint>
#include <vector>

namespace engine {

class Physics {
public:
    // Every hittable object lies in the play plane x = 0 on this layer (mask 1 << 10 = 1024).
    static constexpr int kHittableLayer = 10;

    // Present colliders on a layer in the mask, triggers included, whose shape comes within
    // radius of center (touching counts, a centre inside counts as 0 away), by ascending id.
    // Exact shapes at the current poses, not their bounds. The list is lent: walk it within
    // the call; a query made while walking it (one blast setting off another) gets its own.
    static OverlapHits OverlapSphere(Vec3 center, float radius, uint32_t layerMask = ~0u);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

} // namespace engine

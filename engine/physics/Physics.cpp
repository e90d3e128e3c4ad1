/*
 * Forwards each call to the current runtime's PhysicsWorld, looked up every time, so no world is
 * cached here.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

OverlapHits Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask) {
    return Runtime::Current().Service<PhysicsWorld>().OverlapSphere(center, radius, layerMask);
}

// The world keeps only the low five bits of each layer, so 33 acts as 1.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    Runtime::Current().Service<PhysicsWorld>().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return Runtime::Current().Service<PhysicsWorld>().GetIgnoreLayerCollision(a, b);
}

} // namespace engine

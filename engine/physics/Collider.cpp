#include "engine/physics/Collider.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

#include <cassert>

namespace engine {

namespace {
// Process-wide, so ids keep increasing across runtimes and scene switches and are never reused:
// the overlap set and the contact order key on them.
uint64_t g_nextColliderId = 1;
} // namespace

SKY_REFLECT(Collider) {
    SKY_FIELD(isTrigger);
}

Collider::Collider() : colliderId_(g_nextColliderId++) {}

void Collider::TakeNewId() {
    assert(!world_ && "a registered collider keeps its id: the overlap set keys on it");
    colliderId_ = g_nextColliderId++;
}

Collider::~Collider() {
    // Normally unregistered by OnDisable already; the world clears world_ if it goes first.
    if (world_) world_->Unregister(*this);
}

int Collider::layer() const {
    return gameObject().layer();
}

void Collider::OnEnable() {
    Runtime::Current().Service<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    ++absenceEpoch_;
    if (world_) world_->Unregister(*this);
}

} // namespace engine

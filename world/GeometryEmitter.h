// Drives a set of debris pieces through its components (physics, lifetime, colour), in list
// order. Emit resets them all; every physics step updates them all while emitting, and the
// emission ends by itself in the first step in which none of them reports an active piece.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "world/GEComponent.h"

#include <vector>

class GeometryEmitter : public engine::Behaviour {
    SKY_COMPONENT(GeometryEmitter, engine::Behaviour)

public:
    std::vector<engine::Ref<GEComponent>> components; // in update order
    bool emitOnEnable = false;

    bool emit() const { return emit_; }
    void Emit();
    void Stop() { emit_ = false; }

    void OnEnable() override;
    void FixedUpdate() override;

private:
    bool emit_ = false; // written by the emitter alone
};

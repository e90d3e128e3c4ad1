// One aspect (flight, lifetime, colour) of every piece of a debris set, driven by a
// GeometryEmitter: reset when the emitter emits, then updated each physics step until no
// component reports any piece still active.
#pragma once

#include "engine/core/Behaviour.h"

class GEComponent : public engine::Behaviour {
    SKY_COMPONENT(GEComponent, engine::Behaviour)

public:
    virtual void ResetComponent() {}
    // Non-zero while some piece is still active in this aspect.
    virtual int UpdateComponent(float deltaTime) {
        (void)deltaTime;
        return 0;
    }
};

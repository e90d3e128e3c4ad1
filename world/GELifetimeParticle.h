// A debris piece with a life: shown when its set is emitted, hidden once the set's clock passes
// its own lifetime.
#pragma once

#include "core/AObject.h"

class GELifetimeParticle : public AObject {
    SKY_COMPONENT(GELifetimeParticle, AObject)

public:
    float lifeTime = 0; // seconds after the emission

    // Sets the lifetime and shows the piece.
    void Init(float time);
    // 0 when the piece is hidden, or is hidden now because its lifetime lies below `timer`;
    // 1 while it lives.
    int CheckTime(float timer);
};

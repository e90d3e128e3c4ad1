// Marks a debris piece whose material its set's colour component drives.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class GEColorParticle : public engine::Behaviour {
    SKY_COMPONENT(GEColorParticle, engine::Behaviour)

public:
    engine::Color color{1, 1, 1, 1}; // kept with the marker; the fade does not read it
};

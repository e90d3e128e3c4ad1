// One animation of a unit's view (a shot, an explosion, a run); the kinds play it.
#pragma once

#include "engine/core/Component.h"

class UnitAnimationClip : public engine::Behaviour {
    SKY_COMPONENT(UnitAnimationClip, engine::Behaviour)

public:
    virtual void Play() {}
    virtual void Stop() {}
};

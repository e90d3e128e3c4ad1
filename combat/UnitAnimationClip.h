// One animation of a unit's view (a shot, an explosion, a run); the kinds play it.
#pragma once

#include "core/AObject.h"

class UnitAnimationClip : public AObject {
    SKY_COMPONENT(UnitAnimationClip, AObject)

public:
    virtual void Play() {}
    virtual void Stop() {}
};

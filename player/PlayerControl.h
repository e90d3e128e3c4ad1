// A control scheme: turns the player's input into the plane's Move, Fire and DropBomb. Active
// between Init (a plane was spawned) and Release.
#pragma once

#include "combat/Target.h"
#include "core/AObject.h"

class PlayerControl : public AObject {
    SKY_COMPONENT(PlayerControl, AObject)

public:
    virtual void Init(Target* airplane) = 0;
    virtual void Release() = 0;
};

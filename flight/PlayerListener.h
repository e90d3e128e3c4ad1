// A behaviour that follows whichever plane the player flies now: told the new plane on every
// spawn and none when it is destroyed. The player collects them from its own object and
// descendants before its first frame; others register with Player::AddListener.
#pragma once

#include "combat/Target.h"
#include "core/AObject.h"

class PlayerListener : public AObject {
    SKY_COMPONENT(PlayerListener, AObject)

public:
    // plane: the player's new plane (an Airplane), or none after its destruction.
    virtual void OnUnitSet(Target* plane) { (void)plane; }
};

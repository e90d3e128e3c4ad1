// A behaviour that follows whichever plane the player flies now: told the new plane on every
// spawn and none when it is destroyed. The player collects them from its own object and
// descendants before its first frame; others register with Player::AddListener.
#pragma once

#include "core/AObject.h"

class PlayerListener : public AObject {
    SKY_COMPONENT(PlayerListener, AObject)

public:
    // plane: the player's new plane (its Airplane; Plane::Of gives what it can do), or none
    // after its destruction.
    virtual void OnUnitSet(AObject* plane) { (void)plane; }
};

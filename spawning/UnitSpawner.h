// The base of everything that brings units into a mission. A spawner gives its units no side and
// no orders: whoever needs them (the side commander, the mission scenario, the player) listens to
// onUnitSpawned.
#pragma once

#include "combat/Target.h"
#include "core/AObject.h"
#include "engine/core/Event.h"

class UnitSpawner : public AObject {
    SKY_COMPONENT(UnitSpawner, AObject)

public:
    engine::Event<Target&> onUnitSpawned;

    void UnitSpawned(Target& unit) { onUnitSpawned.Raise(unit); }
};

// Stops a spawner for good when a given target is destroyed (the factory bombed, the airfield
// taken): the spawner's step work ends, units already out stay and are still counted. A mission
// spawner so stopped counts as exhausted: it finishes once the units it sent are gone.
#pragma once

#include "combat/Target.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "spawning/UnitSpawner.h"

class SpawnerDisabler : public engine::Behaviour {
    SKY_COMPONENT(SpawnerDisabler, engine::Behaviour)

public:
    engine::Ref<UnitSpawner> unitSpawner;
    engine::Ref<Target> target;

    void Start() override;

private:
    void OnTargetDestroyed(Target& destroyed);
};

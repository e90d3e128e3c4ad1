// A pick-up: a pooled object that the player's plane collects by flying within `range` of it.
// The kinds say what collecting does (a repair kit, a booby trap). Whoever spawned it hears
// onRemoved when it leaves the field, collected or not.
#pragma once

#include "combat/Airplane.h"
#include "core/AObject.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Player;

class Bonus : public AObject {
    SKY_COMPONENT(Bonus, AObject)

public:
    engine::Event<Bonus&> onRemoved;
    float range = 0; // pickup radius, strict
    engine::Ref<Player> player;

    // Called on a template: an instance from the pool at the pose, its Init called.
    Bonus* Instantiate(engine::Vec3 position, engine::Quat rotation);
    virtual void Init(engine::Vec3 position, engine::Quat rotation);
    virtual void PickUp(Airplane& plane);
    // Raises onRemoved, then gives the object back to the pool (the kinds deactivate it).
    virtual void Remove();

    void Start() override;
    void FixedUpdate() override;
};

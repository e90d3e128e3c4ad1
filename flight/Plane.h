// What the world check, the player's side, the pilots and the spawners ask of a plane besides
// flying: fire, drop a bomb, take an owner id, explode. Airplane implements it; so do the
// stand-ins the player's tests fly. It lives with the flight model because the world check is
// its lowest user, and knows no targets: a plane is handed around as the scene behaviour it is
// (its Airplane) and reached through Of.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Plane {
public:
    virtual ~Plane() = default;

    // Called on a template: an instance from the pool at the pose, initialised and active.
    virtual Plane* InstantiatePlane(engine::Vec3 position, engine::Quat rotation) = 0;
    // The plane's, its gun's and its bomb launcher's owner id.
    virtual void SetId(int id) = 0;
    // y is the pitch command: positive climbs, negative dives, zero flies straight.
    virtual void Move(engine::Vec3 direction) = 0;
    virtual void Fire() = 0;
    virtual void DropBomb() = 0;
    // The machine gun's heat; above 1 it is overheated and will not fire.
    virtual float gunOverheat() const = 0;
    virtual void Explode() = 0;
    // False from the hit that destroys it until it is flown again.
    virtual bool isAlive() const = 0;

    // The plane of a scene thing, or none when it is not one.
    static Plane* Of(engine::Object* o) { return dynamic_cast<Plane*>(o); }
    static const Plane* Of(const engine::Object* o) { return dynamic_cast<const Plane*>(o); }
};

// The one place where the player's side, the spawners and the world checks reach a plane's own
// operations. They hold planes as Targets (a reference field of the data, a spawned unit) and go
// through here for what only a plane can do: fly a command, fire, drop a bomb, take the player's
// owner id, explode. A plane kind takes part by implementing AirplaneBridge::Plane.
//
// Airships and ground units are instantiated here as well, so a spawner's template may be any
// pooled target kind.
#pragma once

#include "combat/Target.h"
#include "engine/core/Math.h"

class AirplaneBridge {
public:
    AirplaneBridge() = delete;

    // What a plane offers besides being a target. Implemented by the plane kinds.
    class Plane {
    public:
        virtual ~Plane() = default;
        // Called on a template: an instance from the pool at the pose, initialised.
        virtual Target* InstantiatePlane(engine::Vec3 position, engine::Quat rotation) = 0;
        // The plane's, its gun's and its bomb launcher's owner id.
        virtual void SetId(int id) = 0;
        // y is the pitch command: positive climbs, negative dives, zero flies straight.
        virtual void Move(engine::Vec3 direction) = 0;
        virtual void Fire() = 0;
        virtual void DropBomb() = 0;
        // The machine gun's heat; above 1 it is overheated and will not fire.
        virtual float gunOverheat() const = 0;
        virtual void Explode() = 0;
    };

    // The target's Plane interface, or none (Airplane is handled without it).
    static Plane* Of(Target* target);
    static bool IsPlane(const Target* target);

    // An instance of a template of any pooled target kind at the pose, active: a plane through
    // its own Instantiate, a ground unit through Unit::Instantiate, any other kind (airships)
    // popped from the scene's pool and activated. None without a template.
    static Target* Instantiate(const Target* prefab, engine::Vec3 position, engine::Quat rotation);

    // Each does nothing for a target that is not a plane.
    static void SetId(Target* plane, int id);
    static void Move(Target* plane, engine::Vec3 direction);
    static void Fire(Target* plane);
    static void DropBomb(Target* plane);
    static float gunOverheat(Target* plane);
    static void Explode(Target* plane);
};

// The one place where the player's side, the spawners and the pilots reach a plane's own
// operations through a Target (a reference field of the data, a spawned unit): each forwards
// to the target's Plane (flight/Plane.h), which Airplane implements, and does nothing for a
// target that is not a plane.
//
// Airships and ground units are instantiated here as well, so a spawner's template may be any
// pooled target kind.
#pragma once

#include "combat/Target.h"
#include "engine/core/Math.h"
#include "flight/Plane.h"

class AirplaneBridge {
public:
    AirplaneBridge() = delete;

    static bool IsPlane(const Target* target) { return Plane::Of(target) != nullptr; }

    // An instance of a template of any pooled target kind at the pose, active: a plane through
    // its own InstantiatePlane, a ground unit through Unit::Instantiate, any other kind
    // (airships) popped from the scene's pool and activated. None without a template.
    static Target* Instantiate(const Target* prefab, engine::Vec3 position, engine::Quat rotation);

    // Each does nothing for a target that is not a plane.
    static void SetId(Target* plane, int id);
    static void Move(Target* plane, engine::Vec3 direction);
    static void Fire(Target* plane);
    static void DropBomb(Target* plane);
    static float gunOverheat(Target* plane);
    static void Explode(Target* plane);
};

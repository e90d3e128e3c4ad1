/*
 * Turns calls on a general Target into plane operations by asking Plane::Of for the plane behind
 * it, and creates targets from templates by trying the kinds in turn.
 */
#include "player/AirplaneBridge.h"

#include "combat/Unit.h"
#include "core/SceneResources.h"
#include "engine/core/GameObject.h"

Target* AirplaneBridge::Instantiate(const Target* prefab, engine::Vec3 position,
                                    engine::Quat rotation) {
    if (!prefab) return nullptr;
    Target* source = const_cast<Target*>(prefab); // templates are inert; their operations run
    // Planes are tried first, then units, so a target that is both takes the plane's path.
    // Whatever matches neither comes from the scene's pool.
    if (Plane* plane = Plane::Of(source))
        return dynamic_cast<Target*>(plane->InstantiatePlane(position, rotation));
    if (auto* unit = dynamic_cast<Unit*>(source)) return unit->Instantiate(position, rotation);
    Target* target = SceneResources::Pop<Target>(*prefab, position, rotation);
    // This path has no Instantiate of its own to call, so activation happens here.
    if (target) target->gameObject().SetActive(true);
    return target;
}

void AirplaneBridge::SetId(Target* plane, int id) {
    if (Plane* p = Plane::Of(plane)) p->SetId(id);
}

void AirplaneBridge::Move(Target* plane, engine::Vec3 direction) {
    if (Plane* p = Plane::Of(plane)) p->Move(direction);
}

void AirplaneBridge::Fire(Target* plane) {
    if (Plane* p = Plane::Of(plane)) p->Fire();
}

void AirplaneBridge::DropBomb(Target* plane) {
    if (Plane* p = Plane::Of(plane)) p->DropBomb();
}

// A target that is not a plane reads as 0.
float AirplaneBridge::gunOverheat(Target* plane) {
    const Plane* p = Plane::Of(plane);
    return p ? p->gunOverheat() : 0;
}

void AirplaneBridge::Explode(Target* plane) {
    if (Plane* p = Plane::Of(plane)) p->Explode();
}

#include "player/AirplaneBridge.h"

#include "combat/Airplane.h"
#include "combat/MachineGun.h"
#include "combat/Unit.h"
#include "core/SceneResources.h"
#include "engine/core/GameObject.h"

AirplaneBridge::Plane* AirplaneBridge::Of(Target* target) {
    return dynamic_cast<Plane*>(target);
}

bool AirplaneBridge::IsPlane(const Target* target) {
    return dynamic_cast<const Airplane*>(target) || dynamic_cast<const Plane*>(target);
}

Target* AirplaneBridge::Instantiate(const Target* prefab, engine::Vec3 position,
                                    engine::Quat rotation) {
    if (!prefab) return nullptr;
    Target* source = const_cast<Target*>(prefab); // templates are inert; their operations run
    if (auto* airplane = dynamic_cast<Airplane*>(source))
        return airplane->Instantiate(position, rotation);
    if (Plane* plane = Of(source)) return plane->InstantiatePlane(position, rotation);
    if (auto* unit = dynamic_cast<Unit*>(source)) return unit->Instantiate(position, rotation);
    Target* target = SceneResources::Pop<Target>(*prefab, position, rotation);
    if (target) target->gameObject().SetActive(true);
    return target;
}

// The game's plane is Airplane; Plane is the interface of other plane kinds (and of the
// stand-ins the player's tests fly).

void AirplaneBridge::SetId(Target* plane, int id) {
    if (auto* a = dynamic_cast<Airplane*>(plane))
        a->SetId(id);
    else if (Plane* p = Of(plane))
        p->SetId(id);
}

void AirplaneBridge::Move(Target* plane, engine::Vec3 direction) {
    if (auto* a = dynamic_cast<Airplane*>(plane))
        a->Move(direction);
    else if (Plane* p = Of(plane))
        p->Move(direction);
}

void AirplaneBridge::Fire(Target* plane) {
    if (auto* a = dynamic_cast<Airplane*>(plane))
        a->Fire();
    else if (Plane* p = Of(plane))
        p->Fire();
}

void AirplaneBridge::DropBomb(Target* plane) {
    if (auto* a = dynamic_cast<Airplane*>(plane))
        a->DropBomb();
    else if (Plane* p = Of(plane))
        p->DropBomb();
}

float AirplaneBridge::gunOverheat(Target* plane) {
    if (auto* a = dynamic_cast<Airplane*>(plane))
        return a->machineGun ? a->machineGun->overheat : 0;
    Plane* p = Of(plane);
    return p ? p->gunOverheat() : 0;
}

void AirplaneBridge::Explode(Target* plane) {
    if (auto* a = dynamic_cast<Airplane*>(plane))
        a->Explode();
    else if (Plane* p = Of(plane))
        p->Explode();
}

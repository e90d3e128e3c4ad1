#include "player/AirplaneBridge.h"

#include "combat/Airplane.h"
#include "combat/MachineGun.h"
#include "combat/Unit.h"
#include "core/SceneResources.h"
#include "engine/core/GameObject.h"

namespace {

// The game's Airplane seen through the bridge. Airplane lives in combat/, which knows nothing of
// the player's side, so it does not implement Plane itself; this adapter does it for it. Every
// bridge call is synchronous and uses the answer of Of() at once, so one adapter re-aimed at the
// plane of each call is enough.
class AirplaneAdapter : public AirplaneBridge::Plane {
public:
    Airplane* plane = nullptr;

    Target* InstantiatePlane(engine::Vec3 position, engine::Quat rotation) override {
        return plane->Instantiate(position, rotation);
    }
    void SetId(int id) override { plane->SetId(id); }
    void Move(engine::Vec3 direction) override { plane->Move(direction); }
    void Fire() override { plane->Fire(); }
    void DropBomb() override { plane->DropBomb(); }
    float gunOverheat() const override {
        const MachineGun* gun = plane->machineGun.get();
        return gun ? gun->overheat : 0;
    }
    void Explode() override { plane->Explode(); }
};

} // namespace

AirplaneBridge::Plane* AirplaneBridge::Of(Target* target) {
    if (Plane* plane = dynamic_cast<Plane*>(target)) return plane;
    if (auto* airplane = dynamic_cast<Airplane*>(target)) {
        static AirplaneAdapter adapter;
        adapter.plane = airplane;
        return &adapter;
    }
    return nullptr;
}

Target* AirplaneBridge::Instantiate(const Target* prefab, engine::Vec3 position,
                                    engine::Quat rotation) {
    if (!prefab) return nullptr;
    Target* source = const_cast<Target*>(prefab); // templates are inert; their operations run
    if (Plane* plane = Of(source)) return plane->InstantiatePlane(position, rotation);
    if (auto* unit = dynamic_cast<Unit*>(source)) return unit->Instantiate(position, rotation);
    Target* target = SceneResources::Pop<Target>(*prefab, position, rotation);
    if (target) target->gameObject().SetActive(true);
    return target;
}

void AirplaneBridge::SetId(Target* plane, int id) {
    if (Plane* p = Of(plane)) p->SetId(id);
}

void AirplaneBridge::Move(Target* plane, engine::Vec3 direction) {
    if (Plane* p = Of(plane)) p->Move(direction);
}

void AirplaneBridge::Fire(Target* plane) {
    if (Plane* p = Of(plane)) p->Fire();
}

void AirplaneBridge::DropBomb(Target* plane) {
    if (Plane* p = Of(plane)) p->DropBomb();
}

float AirplaneBridge::gunOverheat(Target* plane) {
    Plane* p = Of(plane);
    return p ? p->gunOverheat() : 0;
}

void AirplaneBridge::Explode(Target* plane) {
    if (Plane* p = Of(plane)) p->Explode();
}

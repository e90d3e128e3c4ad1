/*
 * Tops up the barrels in the field on the physics step. SpawnBarrel subscribes to each barrel it
 * makes and raises the count; the barrel's destruction lowers it again, which lets FixedUpdate go
 * on timing.
 */
#include "spawning/BarrelSpawner.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

SKY_REFLECT(BarrelSpawner) {
    SKY_FIELD(spawnArea).Required("where the barrels appear");
    SKY_FIELD(barrels).Required("the barrel templates it picks from");
    SKY_FIELD(autoSpawn);
    SKY_FIELD(cooldown);
    SKY_FIELD(barrelMaxLimit);
    SKY_FIELD(deactivate);
    r.Validator([](const BarrelSpawner& s, std::vector<std::string>& problems) {
        if (!(s.cooldown >= 0)) problems.push_back("cooldown: must not be negative");
    });
}

Barrel* BarrelSpawner::SpawnBarrel() {
    SpawnArea* area = spawnArea.get();
    engine::Transform* at = area ? area->GetSpawnLocation() : nullptr;
    if (!at || barrels.empty()) return nullptr;
    // The draw is used directly as an index, so it relies on Range leaving out its upper bound: 3
    // barrels give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(barrels.size()));
    Barrel* original = barrels[static_cast<size_t>(pick)].get();
    Barrel* barrel = original ? original->Instantiate(at->position(), at->rotation()) : nullptr;
    if (!barrel) return nullptr;
    barrel->onDestroyed.Subscribe(this, &BarrelSpawner::OnBarrelDestroyed);
    ++barrelLimit_;
    return barrel;
}

void BarrelSpawner::FixedUpdate() {
    // The timer stands still while the field is full, so time spent at the limit does not count
    // toward the cooldown.
    if (!autoSpawn || deactivate || barrelLimit_ >= barrelMaxLimit) return;
    timer += engine::Time::deltaTime();
    if (timer > cooldown) {
        timer = 0;
        SpawnBarrel();
    }
}

void BarrelSpawner::OnBarrelDestroyed(Target& barrel) {
    barrel.onDestroyed.Unsubscribe(this, &BarrelSpawner::OnBarrelDestroyed);
    ++barrelsDestroyed_;
    --barrelLimit_;
}

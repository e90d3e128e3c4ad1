/*
 * Takes a place from the spawn area, then the next template in turn, and hands both to
 * AirplaneBridge. Without a place the turn does not advance, so the order of the planes is kept.
 */
#include "spawning/AirplanesSpawnerDelegate.h"

#include "engine/core/FieldCodecs.h"
#include "player/AirplaneBridge.h"

SKY_REFLECT(AirplanesSpawnerDelegate) {
    SKY_FIELD(airplanePrefabs).Required("needs at least one Airplane template");
    SKY_FIELD(spawnArea).Required("needs a spawn area");
    r.Validator([](const AirplanesSpawnerDelegate& d, std::vector<std::string>& problems) {
        // Empty entries are passed over; an entry of the wrong kind is reported by its index.
        for (size_t i = 0; i < d.airplanePrefabs.size(); ++i)
            if (d.airplanePrefabs[i].get() && !AirplaneBridge::IsPlane(d.airplanePrefabs[i].get()))
                problems.push_back("airplanePrefabs/" + std::to_string(i) +
                                   ": needs an Airplane template");
    });
}

Target* AirplanesSpawnerDelegate::SpawnUnit() {
    // The place first, then the template: a spawn area that cycles keeps its own turn even when
    // there is no template to use it.
    SpawnArea* area = spawnArea.get();
    engine::Transform* at = area ? area->GetSpawnLocation() : nullptr;
    if (!at) return nullptr;
    int count = static_cast<int>(airplanePrefabs.size());
    if (count == 0) return nullptr;
    // With 3 templates, an airplaneIndex of 4 takes entry 1. The index moves on before the plane
    // is made, so an unset entry still uses up its turn.
    Target* prefab = airplanePrefabs[airplaneIndex % count].get();
    ++airplaneIndex;
    return AirplaneBridge::Instantiate(prefab, at->position(), at->rotation());
}

std::vector<const Target*> AirplanesSpawnerDelegate::prefabs() const {
    std::vector<const Target*> out;
    for (const auto& p : airplanePrefabs)
        out.push_back(p.get());
    return out;
}

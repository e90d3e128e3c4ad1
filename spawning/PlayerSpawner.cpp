/*
 * Turns a plane index into a plane in the mission: the template at that index is made at the place
 * the spawn area gives at that moment, then announced through onUnitSpawned. The event is raised
 * inside SpawnPlayer, so the player has to be set before the call to hear of that plane.
 */
#include "spawning/PlayerSpawner.h"

#include "engine/core/FieldCodecs.h"
#include "player/AirplaneBridge.h"
#include "player/AirplaneData.h"
#include "player/Player.h"

SKY_REFLECT(PlayerSpawner) {
    SKY_FIELD(prefabs).Required("needs at least one Airplane template");
    SKY_FIELD(spawnArea).Required("needs a spawn area");
    r.Validator([](const PlayerSpawner& s, std::vector<std::string>& problems) {
        for (size_t i = 0; i < s.prefabs.size(); ++i)
            if (s.prefabs[i].get() && !AirplaneBridge::IsPlane(s.prefabs[i].get()))
                problems.push_back("prefabs/" + std::to_string(i) + ": needs an Airplane template");
        // The hangar lets the player pick any plane of the list; each needs its template here.
        if (const AirplaneData* list = AirplaneData::Find())
            if (static_cast<int>(s.prefabs.size()) < list->count())
                problems.push_back("prefabs: " + std::to_string(s.prefabs.size()) +
                                   " templates for the " + std::to_string(list->count()) +
                                   " planes of the plane list; give one per plane, in order");
    });
}

Target* PlayerSpawner::SpawnPlayer(int index) {
    if (prefabs.empty()) return nullptr;
    // With 3 templates, 2 is kept while 3 or -1 becomes 0. The empty check has to come first,
    // since index 0 needs a template too.
    if (index < 0 || index >= static_cast<int>(prefabs.size())) index = 0;
    SpawnArea* area = spawnArea.get();
    // Asked once per spawn: an area may move its node or use up a turn on each call.
    engine::Transform* at = area ? area->GetSpawnLocation() : nullptr;
    if (!at) return nullptr;
    Target* plane =
        AirplaneBridge::Instantiate(prefabs[index].get(), at->position(), at->rotation());
    if (plane) UnitSpawned(*plane);
    return plane;
}

void PlayerSpawner::SetPlayer(Player* player) {
    if (player) onUnitSpawned.Subscribe(player, &Player::OnUnitSpawned);
}

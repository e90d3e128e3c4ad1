/*
 * Chooses the node for each spawn from a list, by turn or by chance.
 */
#include "spawning/SpawnPoints.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"

SKY_REFLECT(SpawnPoints) {
    SKY_FIELD(points).Required("needs at least one spawn node");
    SKY_FIELD(random);
}

engine::Transform* SpawnPoints::GetSpawnLocation() {
    int count = static_cast<int>(points.size());
    if (count == 0) return nullptr;
    if (random) return points[engine::Random::Range(0, count)].get();
    // With 3 points the turns give 0, 1, 2, 0; an empty entry still uses its turn.
    engine::Transform* point = points[index % count].get();
    ++index;
    return point;
}

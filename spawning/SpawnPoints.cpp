#include "spawning/SpawnPoints.h"

#include "engine/core/Random.h"

SKY_REFLECT(SpawnPoints) {
    r.Field("points", &SpawnPoints::points);
    r.Field("random", &SpawnPoints::random);
    r.Validator([](const SpawnPoints& s, std::vector<std::string>& problems) {
        if (s.points.empty()) problems.push_back("points: needs at least one spawn node");
        for (size_t i = 0; i < s.points.size(); ++i)
            if (!s.points[i].get())
                problems.push_back("points/" + std::to_string(i) + ": refers to no node");
    });
}

engine::Transform* SpawnPoints::GetSpawnLocation() {
    int count = static_cast<int>(points.size());
    if (count == 0) return nullptr;
    if (random) return points[engine::Random::Range(0, count)].get();
    engine::Transform* point = points[index % count].get();
    ++index;
    return point;
}

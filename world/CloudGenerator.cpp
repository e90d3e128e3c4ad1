#include "world/CloudGenerator.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

SKY_REFLECT(CloudGenerator) {
    SKY_FIELD(prefabs);
    SKY_FIELD(area);
    SKY_FIELD(direction);
    SKY_FIELD(force);
    SKY_FIELD(alpha);
    SKY_FIELD(density);
    r.Validator([](const CloudGenerator& g, std::vector<std::string>& problems) {
        std::string problem = StreamProblem(g);
        if (!problem.empty()) problems.push_back(problem);
        if (g.alpha.min > g.alpha.max) problems.push_back("alpha: min is above max");
    });
}

std::string CloudGenerator::StreamProblem(const CloudGenerator& g) {
    if (g.prefabs.empty()) return "prefabs: a cloud stream needs at least one cloud template";
    if (!(g.density > 0)) return "density: must be above 0, or the box would be filled for ever";
    if (!(g.force.max > 0))
        return "force: max must be above 0, or the box would be filled for ever";
    // A cloud without speed would never travel its allowance and never go back to the pool.
    if (!(g.force.min > 0)) return "force: min must be above 0, or some clouds stand still";
    if (g.force.min > g.force.max) return "force: min is above max";
    float extent = glm::length(g.area * g.direction);
    if (!(1 / (g.density * g.force.max) <= MAX_DRAWS_PER_CLOUD) ||
        !(extent * g.density <= MAX_CLOUDS))
        return "density and force: the box would take over " +
               std::to_string(static_cast<int>(MAX_CLOUDS)) + " clouds or draws to fill";
    return {};
}

// Every draw here is cosmetic: the sky of a map never changes the course of a seeded game.
engine::Vec3 CloudGenerator::randomPoint() const {
    engine::Vec3 own = position();
    engine::Vec3 p = own;
    for (int i = 0; i < 3; ++i)
        if (direction[i] == 0)
            p[i] = own[i] + engine::Random::CosmeticRange(0.0f, area[i]) - area[i] / 2;
    return p;
}

void CloudGenerator::SpawnCloud(engine::Vec3 point, float d) {
    if (prefabs.empty()) return;
    Cloud* t = prefabs[static_cast<size_t>(
                           engine::Random::CosmeticRange(0, static_cast<int>(prefabs.size())))]
                   .get();
    if (!t) return;
    Cloud* cloud = t->Instantiate(point, t->rotation());
    if (!cloud) return;
    // One draw after the other: as two arguments of one call their order would be the
    // compiler's (GCC draws the last first), and the same seed would give another sky.
    const float fade = alpha.cosmeticRandom();
    cloud->Init(direction * force.cosmeticRandom(), fade, d);
}

void CloudGenerator::Start() {
    maxDistance = glm::length(area * direction);
    distance = 0;
    streaming_ = StreamProblem(*this).empty();
    if (maxDistance == 0 || !streaming_) return;
    const float spacing = 1 / density;
    while (distance < maxDistance) {
        float a = 0;
        while (!(a > spacing))
            a += force.cosmeticRandom();
        distance += a;
        SpawnCloud(randomPoint() + direction * distance, maxDistance - distance);
    }
}

void CloudGenerator::FixedUpdate() {
    if (!streaming_) return;
    if (distance > 1 / density) {
        distance = 0;
        SpawnCloud(randomPoint(), maxDistance);
    } else {
        distance += engine::Time::deltaTime() * force.cosmeticRandom();
    }
}

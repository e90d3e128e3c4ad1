// The Dogfight scene's real objects under load: one physics step with 200 planes and 2,000
// bullets built from the shipped templates (their flight, guns and contact test all running),
// and one frame of the Dogfight scene with 50 AI planes in the air, headless.
#include "combat/Airplane.h"
#include "combat/Mount.h"
#include "crews/General.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/Physics.h"
#include "player/AirplaneBridge.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int PROJECTILE_LAYER = 11; // bullets, bombs and propellers in the shipped templates

void UseShippedData(Runtime& rt) {
    Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
    SceneLoader::Install(rt, SKYREEL_DATA_DIR);
}

// 200 Kestrels in a 40-unit field and 2,000 of their own bullets among them: the contact test
// meets every overlap and the bullets fly on through their own side; every bullet flies for
// ever (range raised on the template) and no plane is lost, so each step has the full count.
void BM_DogfightPhysicsStep_200Planes2000Bullets(benchmark::State& state) {
    Runtime rt;
    UseShippedData(rt);
    Random::Seed(3);
    // As the scenes' LayerCollisionSettings set it: the projectile layer ignores itself.
    engine::Physics::IgnoreLayerCollision(PROJECTILE_LAYER, PROJECTILE_LAYER);
    auto* plane = Resources::Load<Airplane>("templates/Planes/Kestrel");
    auto* bullet = Resources::Load<Mount>("templates/Projectiles/Bullet_Kestrel");
    if (!plane || !bullet) {
        state.SkipWithError("shipped templates not found");
        return;
    }
    bullet->range = 1e9f;
    for (int i = 0; i < 200; ++i)
        plane->Instantiate(
            {0, -3 + 0.6f * static_cast<float>(i % 10), -20 + 2.0f * static_cast<float>(i / 10)},
            math::Euler({0, i % 2 ? 180.f : 0.f, 0}));
    for (int i = 0; i < 2000; ++i)
        bullet->Instantiate(
            {0, -4 + 0.08f * static_cast<float>(i % 100), -20 + 0.4f * static_cast<float>(i / 100)},
            math::Euler({0, i % 2 ? 180.f : 0.f, 0}), 0);
    double now = 0;
    rt.Frame(now);
    for (auto _ : state) {
        now += 0.02; // one physics step a frame
        rt.Frame(now);
    }
    state.counters["planes"] = static_cast<double>(rt.FindObjectsOfType<Airplane>().size());
    state.counters["bullets"] = static_cast<double>(rt.FindObjectsOfType<Mount>().size()) -
                                state.counters["planes"]; // each plane's propeller is a Mount
}
BENCHMARK(BM_DogfightPhysicsStep_200Planes2000Bullets)->Unit(benchmark::kMillisecond);

// The Dogfight scene with 25 Wasps and 25 wingmen commanded by their generals: one frame
// (one physics step) of flight, pilots, guns and contacts.
void BM_DogfightFrame_50AIPlanes(benchmark::State& state) {
    Runtime rt;
    UseShippedData(rt);
    Random::Seed(3);
    rt.LoadFirstScene("Dogfight");
    double now = 0;
    rt.Frame(now);
    now += 1.0 / 60;
    rt.Frame(now);
    auto* wasp = Resources::Load<Airplane>("templates/Units/Enemy_Wasp");
    auto* wingman = Resources::Load<Airplane>("templates/Units/Friend_Wingman");
    General* enemy = nullptr;
    General* friendly = nullptr;
    for (General* g : rt.FindObjectsOfType<General>())
        (g->gameObject().name() == "Enemy" ? enemy : friendly) = g;
    if (!wasp || !wingman || !enemy || !friendly) {
        state.SkipWithError("Dogfight scene or templates not found");
        return;
    }
    // Nobody is lost during the run, so every frame has all 50 in the air.
    wasp->armor.health = 1e9f;
    wingman->armor.health = 1e9f;
    for (int i = 0; i < 25; ++i) {
        float y = -0.3f + 0.2f * static_cast<float>(i);
        if (Target* t = AirplaneBridge::Instantiate(wasp, {0, y, 30.f - static_cast<float>(i)},
                                                    math::Euler({0, 180, 0})))
            enemy->OnUnitSpawned(*t);
        if (Target* t = AirplaneBridge::Instantiate(wingman, {0, y, -30.f + static_cast<float>(i)},
                                                    math::Euler({0, 0, 0})))
            friendly->OnUnitSpawned(*t);
    }
    for (auto _ : state) {
        now += 0.02; // one physics step a frame
        rt.Frame(now);
    }
    state.counters["planes"] = static_cast<double>(rt.FindObjectsOfType<Airplane>().size());
}
BENCHMARK(BM_DogfightFrame_50AIPlanes)->Unit(benchmark::kMillisecond);

} // namespace

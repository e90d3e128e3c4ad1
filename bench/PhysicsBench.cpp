// Cost of one contact test: planes (sphere triggers on the hittable layer) and bullets (small
// spheres) spread along z, the way a busy dogfight fills the play plane, and how that cost grows
// with the number of colliders at a constant density.
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

using namespace engine;

constexpr int kBulletLayer = 12;

// Planes and bullets at random places in the plane x = 0: z over [0, width), y over [0, 60).
// Bullets do not meet bullets (the table is checked before any shape test), as in the game.
struct Field {
    Field(int planes, int bullets, float width) {
        Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> z(0, width), y(0, 60);
        for (int i = 0; i < planes; ++i) {
            GameObject* o = rt.CreateObject("Plane");
            o->setLayer(Physics::kHittableLayer);
            o->transform().setPosition({0, y(rng), z(rng)});
            auto* s = o->AddComponent<SphereCollider>();
            s->radius = 0.8f;
            s->isTrigger = true;
        }
        for (int i = 0; i < bullets; ++i) {
            GameObject* o = rt.CreateObject("Bullet");
            o->setLayer(kBulletLayer);
            o->transform().setPosition({0, y(rng), z(rng)});
            o->AddComponent<SphereCollider>()->radius = 0.05f;
            this->bullets.push_back(&o->transform());
        }
        world = &rt.Service<PhysicsWorld>();
        world->Step(); // the first test sorts from scratch; steady play does not
    }
    // Every bullet flies 1 unit (a 50 units/s bullet over one 0.02 s step), wrapping around.
    void Fly(float width) {
        for (Transform* t : bullets) {
            Vec3 p = t->localPosition();
            p.z += 1;
            if (p.z >= width) p.z -= width;
            t->setLocalPosition(p);
        }
    }
    Runtime rt;
    PhysicsWorld* world = nullptr;
    std::vector<Transform*> bullets;
};

constexpr float kDogfightWidth = 2000;

void BM_Step_200Planes2000Bullets_Still(benchmark::State& state) {
    Field field(200, 2000, kDogfightWidth);
    for (auto _ : state)
        field.world->Step();
    state.counters["pairs"] = static_cast<double>(field.world->overlapCount());
}
BENCHMARK(BM_Step_200Planes2000Bullets_Still)->Unit(benchmark::kMicrosecond);

// Includes moving the 2,000 bullets: the poses change every step, so every world pose is
// recomputed and the sweep list needs re-sorting, as in play.
void BM_Step_200Planes2000Bullets_Flying(benchmark::State& state) {
    Field field(200, 2000, kDogfightWidth);
    for (auto _ : state) {
        field.Fly(kDogfightWidth);
        field.world->Step();
    }
}
BENCHMARK(BM_Step_200Planes2000Bullets_Flying)->Unit(benchmark::kMicrosecond);

// One collider in ten a plane, the field's width growing with the count: a sweep along z keeps
// the cost near linear where testing every pair would grow with the square.
void BM_Step_Growth(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const float width = n * (kDogfightWidth / 2200);
    Field field(n / 10, n - n / 10, width);
    for (auto _ : state) {
        field.Fly(width);
        field.world->Step();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Step_Growth)
    ->RangeMultiplier(2)
    ->Range(100, 1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace

// Cost of the ground: height queries (every ground vehicle, bomb and shell asks each step) and
// building the table at a mission's start, against the number of profile points.
#include "engine/core/Runtime.h"
#include "world/Landscape.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A profile 10 units per point, gently rolling.
Landscape* MakeProfile(engine::Runtime& rt, int points) {
    engine::GameObject* root = rt.CreateObject("Landscape");
    for (int i = 0; i < points; ++i) {
        engine::GameObject* p = rt.CreateObject("P");
        p->transform().SetParent(&root->transform(), false);
        p->transform().setLocalPosition({0, 3 * std::sin(i * 0.7f), i * 10.0f});
    }
    return root->AddComponent<Landscape>();
}

void BM_GetHeight(benchmark::State& state) {
    engine::Runtime rt;
    Landscape* l = MakeProfile(rt, 200);
    l->CalculateHeightMap();
    float z = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(l->GetHeight({0, 0, z}));
        z += 7.3f;
        if (z > 2100) z -= 2200; // off both ends too
    }
}
BENCHMARK(BM_GetHeight);

void BM_CalculateHeightMap(benchmark::State& state) {
    engine::Runtime rt;
    Landscape* l = MakeProfile(rt, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        l->CalculateHeightMap();
        benchmark::DoNotOptimize(l->heightMap.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CalculateHeightMap)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

} // namespace

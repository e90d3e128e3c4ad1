// Cost of the object pool's steady state: a pop of a queued object and its push back, the pair
// every shot and explosion of a mission goes through.
#include "core/SceneResources.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PopPushCycle(benchmark::State& state) {
    engine::Runtime rt;
    rt.CreateObject("Pool")->AddComponent<SceneResources>();
    engine::GameObject* shell = rt.CreateTemplateObject("Shell");
    for (int i = 0; i < 64; ++i)
        SceneResources::Buffer(*shell, {}, engine::math::Identity());
    for (auto _ : state) {
        engine::GameObject* o = SceneResources::Pop(*shell, {0, 1, 2}, engine::math::Identity());
        SceneResources::Push(o);
    }
}
BENCHMARK(BM_PopPushCycle);

} // namespace

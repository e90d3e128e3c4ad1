// What one picture of the Dogfight costs in software GL (run under xvfb-run: Mesa's llvmpipe)
// at 1136 × 640: the scene as shipped, a few seconds into the flight, with 8 blasts kept
// going in view (each one re-taken from the pool as soon as it has given itself back). The
// whole frame (simulation and picture) and the picture alone are reported, each waited for
// on the GPU, as the median of the repetitions.
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "world/Effect.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr int BLASTS = 8;

struct DogfightGl {
    std::unique_ptr<SdlPlatform> platform;
    Runtime rt;
    Effect* blast = nullptr;
    std::vector<Ref<Effect>> shown;

    bool Open(benchmark::State& state) {
        PlatformOptions o;
        o.offscreen = true;
        o.sound = false;
        std::string err;
        platform = SdlPlatform::Create(o, &err);
        if (!platform) {
            state.SkipWithError(("no GL (run under xvfb-run): " + err).c_str());
            return false;
        }
        ConnectPlatform(rt, *platform);
        Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
        SceneLoader::Install(rt, SKYREEL_DATA_DIR);
        Random::Seed(3);
        rt.LoadFirstScene("Dogfight");
        blast = Resources::Load<Effect>("templates/Effects/Explosion1");
        if (!blast) {
            state.SkipWithError("templates/Effects/Explosion1 not found");
            return false;
        }
        for (int i = 0; i < 240; ++i) // four seconds in: planes up, uploads done
            RunFrame(rt, *platform);
        shown.resize(BLASTS);
        return true;
    }
    // Every blast that has gone back to the pool is taken again, spread across the view.
    void KeepBlastsGoing() {
        Camera* cam = Camera::main();
        Vec3 c = cam ? cam->transform().position() : Vec3(0);
        for (int i = 0; i < BLASTS; ++i) {
            Effect* e = shown[static_cast<size_t>(i)].get();
            if (e && e->gameObject().activeSelf()) continue;
            Vec3 at{0, -3.0f + 1.2f * static_cast<float>(i % 4), c.z - 9 + 2.5f * i};
            shown[static_cast<size_t>(i)] = blast->Instantiate(at, math::Identity());
        }
    }
    void WaitForGpu() {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        platform->gl().ReadPicture(px, w, h);
    }
};

void BM_DogfightFrameGl(benchmark::State& state) {
    DogfightGl d;
    if (!d.Open(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        d.KeepBlastsGoing();
        state.ResumeTiming();
        RunFrame(d.rt, *d.platform);
        d.WaitForGpu();
    }
    state.counters["renderers"] =
        static_cast<double>(d.rt.Service<RenderWorld>().renderers().size());
}

void BM_DogfightPictureGl(benchmark::State& state) {
    DogfightGl d;
    if (!d.Open(state)) return;
    d.KeepBlastsGoing();
    RunFrame(d.rt, *d.platform);
    for (auto _ : state) {
        RenderDevice& device = d.platform->BeginRender();
        d.rt.Service<RenderWorld>().Render(device);
        d.platform->Present();
        d.WaitForGpu();
    }
    state.counters["drawCalls"] = static_cast<double>(d.platform->gl().drawCalls());
}

} // namespace

BENCHMARK(BM_DogfightFrameGl)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DogfightPictureGl)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

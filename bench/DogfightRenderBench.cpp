// What one picture of the Dogfight costs in software GL (run under xvfb-run: Mesa's llvmpipe)
// at 1136 × 640, a few seconds into the flight. Argument 1: the scene as shipped, fully
// dressed, with 8 blasts and their debris kept going in view (each one re-taken from the pool
// as soon as it has given itself back). Argument 0: the same scene undressed, the way it
// looked before it had a look: no sky gradient, film overlay or toning, no background layers,
// clouds, road or scenery, and no blasts; the difference is what the dressing costs. The
// whole frame (simulation and picture) and the picture alone are reported, each waited for
// on the GPU, as the median of the repetitions.
#include "OffscreenGl.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "world/Cloud.h"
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

    bool dressed = true;

    bool Open(benchmark::State& state) {
        dressed = state.range(0) != 0;
        platform = OpenOffscreenGl(state);
        if (!platform) return false;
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
        if (!dressed) Undress();
        for (int i = 0; i < 240; ++i) // four seconds in: planes up, uploads done
            RunFrame(rt, *platform);
        shown.resize(BLASTS);
        return true;
    }
    // Takes the look's objects out of the scene: the dressing's roots, the camera's sky and
    // film, the clouds already streaming, the toning.
    void Undress() {
        for (const char* name : {"Backdrop", "Clouds", "Road", "Scenery"})
            if (GameObject* o = rt.Find(name)) o->SetActive(false);
        for (Cloud* cloud : rt.FindObjectsOfType<Cloud>())
            cloud->Remove();
        if (Camera* cam = Camera::main()) {
            cam->filmTone = 0;
            for (const char* name : {"Sky", "FilmOverlay"})
                if (Transform* t = cam->transform().Find(name)) t->gameObject().SetActive(false);
        }
    }
    // Every blast that has gone back to the pool is taken again, spread across the view.
    void KeepBlastsGoing() {
        if (!dressed) return;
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
    ->ArgName("dressed")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60) // a fixed count: the aggregates need equal repetitions
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DogfightPictureGl)
    ->ArgName("dressed")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60) // a fixed count: the aggregates need equal repetitions
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

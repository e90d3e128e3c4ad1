// Frame time of the RenderTest picture with 2,000 extra quads and 200 extra models at
// 1136 × 640: with real GL (run under xvfb-run, Mesa's llvmpipe) and on the null device (the
// culling, sorting and mesh building alone). Reported as the median of the repetitions.

#include "OffscreenGl.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/render/RenderWorld.h"
#include "screens/testbed/RenderTestScene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr RenderTestOptions LOADED{.mirrored = false, .extraQuads = 2000, .extraModels = 200};

void RunLoaded(benchmark::State& state, Platform& platform) {
    Runtime rt;
    ConnectPlatform(rt, platform);
    BuildRenderTestScene(rt, LOADED);
    for (int i = 0; i < 3; ++i)
        RunFrame(rt, platform); // uploads happen here, not in the timing
    for (auto _ : state) {
        RunFrame(rt, platform);
        if (auto* sdl = dynamic_cast<SdlPlatform*>(&platform)) {
            // Wait for the GPU so the time is the frame's, not only its submission.
            std::vector<uint8_t> px;
            int w = 0, h = 0;
            sdl->gl().ReadPicture(px, w, h);
        }
    }
    state.counters["renderers"] = static_cast<double>(rt.Service<RenderWorld>().renderers().size());
}

void BM_RenderTestFrameGl(benchmark::State& state) {
    auto platform = OpenOffscreenGl(state);
    if (!platform) return;
    RunLoaded(state, *platform);
}

void BM_RenderTestFrameNullDevice(benchmark::State& state) {
    HeadlessPlatform platform{PlatformOptions{}};
    RunLoaded(state, platform);
}

} // namespace

BENCHMARK(BM_RenderTestFrameGl)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true); // mean, median, stddev of the repetitions
BENCHMARK(BM_RenderTestFrameNullDevice)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

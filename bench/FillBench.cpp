// What one full-screen pass costs in software GL (run under xvfb-run: Mesa's llvmpipe) at
// 1136 × 640, by the kind of pass: the sky's (opaque, vertex colours), a textured transparent
// one, and the film overlay as shipped. Four passes a picture, waited for on the GPU; the
// time is the process's CPU time (the driver's rasteriser threads included), which is what
// a frame costs a machine with few cores.
#include "OffscreenGl.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr int PASSES = 4;

enum Kind { SKY, TEXTURED, FILM };

void BM_FullScreenPass(benchmark::State& state) {
    auto platform = OpenOffscreenGl(state);
    if (!platform) return;
    Runtime rt; // the resource cache is the runtime's
    ConnectPlatform(rt, *platform);
    Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
    std::shared_ptr<Material> material;
    const auto kind = static_cast<Kind>(state.range(0));
    if (kind == FILM) {
        material = Resources::LoadAsset<Material>("materials/world/FilmOverlay");
    } else {
        material = std::make_shared<Material>();
        if (kind == TEXTURED) {
            material->blend = BlendMode::Transparent;
            material->mainTexture = Resources::LoadAsset<Texture>("textures/world/CloudBig");
        }
    }
    if (!material || (kind == TEXTURED && !material->mainTexture)) {
        state.SkipWithError("the pass's material or texture was not found");
        return;
    }
    material->cull = CullMode::Off;

    // A quad a little larger than the view, at mid depth, with the sky's vertex colours.
    Mesh quad;
    quad.SetVertices({{-1.1f, -1.1f, 0}, {-1.1f, 1.1f, 0}, {1.1f, 1.1f, 0}, {1.1f, -1.1f, 0}});
    quad.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quad.SetColors({{0.9f, 0.8f, 0.6f, 1},
                    {0.6f, 0.7f, 0.9f, 1},
                    {0.6f, 0.7f, 0.9f, 1},
                    {0.9f, 0.8f, 0.6f, 1}});
    quad.SetTriangles({0, 1, 2, 2, 3, 0});
    DrawItem item;
    item.mesh = &quad;
    item.material = material.get();
    item.projection = glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 100.0f);
    item.view = glm::translate(Mat4(1.0f), Vec3(0, 0, 10));
    item.tone = 0.36f;

    std::vector<uint8_t> px;
    int w = 0, h = 0;
    for (auto _ : state) {
        RenderDevice& d = platform->BeginRender();
        d.Clear(true, Color{0, 0, 0, 1}, true);
        for (int i = 0; i < PASSES; ++i)
            d.Draw(item);
        platform->Present();
        platform->gl().ReadPicture(px, w, h);
    }
    state.counters["passes"] = PASSES;
}

} // namespace

BENCHMARK(BM_FullScreenPass)
    ->ArgName("sky0_textured1_film2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(40)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The benchmarks' window for the drawn rows: an offscreen GL window without sound, or the
// benchmark skipped with the reason (there is no X display outside xvfb-run).
#pragma once

#include "engine/backends/sdl/SdlPlatform.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

inline std::unique_ptr<engine::SdlPlatform> OpenOffscreenGl(benchmark::State& state) {
    engine::PlatformOptions o;
    o.offscreen = true;
    o.sound = false;
    std::string err;
    auto platform = engine::SdlPlatform::Create(o, &err);
    if (!platform) state.SkipWithError(("no GL (run under xvfb-run): " + err).c_str());
    return platform;
}

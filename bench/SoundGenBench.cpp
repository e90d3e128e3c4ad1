// What the sound generator costs at build time: every sound built in turn (the generator's whole
// run on one core; the build runs it on up to four threads), and each sound on its own, so a
// recipe that grows expensive shows which it is.
#include "tools/soundgen/Synth.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SoundGen_AllSounds(benchmark::State& state) {
    for (auto _ : state)
        for (const soundgen::SoundEntry& e : soundgen::AllSounds())
            benchmark::DoNotOptimize(soundgen::BuildSound(e).samples.data());
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(soundgen::AllSounds().size()));
}
BENCHMARK(BM_SoundGen_AllSounds)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    for (const soundgen::SoundEntry& e : soundgen::AllSounds())
        benchmark::RegisterBenchmark(("BM_SoundGen/" + e.name).c_str(), [&e](benchmark::State&
                                                                                 state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(soundgen::BuildSound(e).samples.data());
        })->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

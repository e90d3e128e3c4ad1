// Loading a mission: the switch to the mission scene up to its first frame, in which the loader
// copies the stored mission's map and scenario from their resources; one row per mission of the
// campaign (the argument is its stored number, 0 = the first). Warm: resources cached, as
// between two missions of one run; cold: every template read again, as at the game's start.
#include "engine/core/BuildPaths.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "missions/MissionLoader.h"
#include "missions/Scenario.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

void BM_MissionLoad_SceneSwitchToFirstFrame(benchmark::State& state) {
    SetStore(std::make_unique<MemoryStore>());
    Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
    Runtime rt;
    SceneLoader::Install(rt, SKYREEL_DATA_DIR);
    rt.buildList = SceneLoader::ReadBuildList(SKYREEL_DATA_DIR);
    MissionLoader::setMission(static_cast<int>(state.range(0)));
    rt.LoadFirstScene("MainMenu");
    double now = 0;
    rt.Frame(now);
    for (auto _ : state) {
        rt.LoadScene("Campaign");
        now += 1.0 / 60;
        rt.Frame(now); // the switch, at the frame's end
        now += 1.0 / 60;
        rt.Frame(now); // the first frame: the loader makes the map and the scenario
        if (!rt.FindObjectOfType<Scenario>()) state.SkipWithError("no mission loaded");
    }
    SetStore(nullptr);
}
BENCHMARK(BM_MissionLoad_SceneSwitchToFirstFrame)->DenseRange(0, 28)->Unit(benchmark::kMillisecond);

// The same from a cold start: a fresh runtime each time, so every template is read again.
void BM_MissionLoad_ColdFirstFrame(benchmark::State& state) {
    SetStore(std::make_unique<MemoryStore>());
    Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
    MissionLoader::setMission(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Runtime rt;
        SceneLoader::Install(rt, SKYREEL_DATA_DIR);
        rt.LoadFirstScene("Campaign");
        rt.Frame(0);
        if (!rt.FindObjectOfType<Scenario>()) state.SkipWithError("no mission loaded");
    }
    SetStore(nullptr);
}
BENCHMARK(BM_MissionLoad_ColdFirstFrame)->DenseRange(0, 28)->Unit(benchmark::kMillisecond);

} // namespace

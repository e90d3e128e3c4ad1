// Cost of the save store: cached reads (some screens read keys many times per frame) and
// durable writes (one fsync each).
#include "engine/store/SqliteStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdlib.h>
#include <string>

namespace {

// A store in a fresh temp folder, removed afterwards.
struct TempSave {
    TempSave() {
        std::string pattern = std::filesystem::temp_directory_path() / "skyreel-bench-XXXXXX";
        if (mkdtemp(pattern.data())) folder = pattern;
        store = engine::SqliteStore::Open(folder);
    }
    ~TempSave() {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::SqliteStore> store;
};

void BM_GetIntCached(benchmark::State& state) {
    TempSave save;
    save.store->SetInt("Status[Mission7]", 3);
    const std::string key = "Status[Mission7]";
    for (auto _ : state)
        benchmark::DoNotOptimize(save.store->GetInt(key));
}
BENCHMARK(BM_GetIntCached);

void BM_SetIntDurable(benchmark::State& state) {
    TempSave save;
    const std::string key = "BestScore[Mission7]";
    int value = 0;
    for (auto _ : state)
        save.store->SetInt(key, ++value);
}
BENCHMARK(BM_SetIntDurable)->Unit(benchmark::kMicrosecond);

} // namespace

// The ghost's track of a five-minute mission: what it costs to pack and unpack, and how much it
// adds to the save. Samples have a fixed size, so the flight's shape does not change the size;
// it is a weave over the longest map with the gun firing now and then.
//
// Counters: storedBytes, the text kept under "Ghost[...]"; saveFileBytes, how much the save
// file grows by the best score and its track (written as the game writes them, in one
// transaction, and checkpointed).
#include "engine/store/SqliteStore.h"
#include "missions/GhostTrack.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <stdlib.h>
#include <string>

namespace {

constexpr int MISSION_SECONDS = 5 * 60;

GhostTrack FiveMinuteRun() {
    GhostTrack track;
    track.mission = 12;
    track.planeType = 3;
    track.score = 4210;
    for (int i = 0; i <= MISSION_SECONDS * GhostTrack::RATE; ++i) {
        const float t = static_cast<float>(i) / GhostTrack::RATE;
        GhostTrack::Sample s;
        s.present = i >= 5;
        s.z = 110 * std::sin(t * 0.05f);
        s.y = 5 * std::sin(t * 0.7f);
        s.angle = std::fmod(t * 40, 360.f);
        s.fired = i % 7 < 2;
        s.bombed = i % 90 == 0;
        track.samples.push_back(s);
    }
    return track;
}

std::uintmax_t SaveSize(const std::filesystem::path& folder, const GhostTrack* track) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    {
        auto store = engine::SqliteStore::Open(folder);
        if (track)
            store->Write(
                {{"BestScore[Mission13]", track->score}, {"Ghost[Mission13]", track->Encode()}});
    } // closed: the log is checkpointed into the file
    return std::filesystem::file_size(folder / "save.db", ec);
}

void BM_GhostTrackEncodeFiveMinutes(benchmark::State& state) {
    const GhostTrack track = FiveMinuteRun();
    std::string text;
    for (auto _ : state) {
        text = track.Encode();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["storedBytes"] = static_cast<double>(text.size());

    std::string pattern = std::filesystem::temp_directory_path() / "skyreel-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return;
    const std::filesystem::path folder = pattern;
    const std::uintmax_t empty = SaveSize(folder / "save", nullptr);
    const std::uintmax_t full = SaveSize(folder / "save", &track);
    state.counters["saveFileBytes"] = static_cast<double>(full - empty);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_GhostTrackEncodeFiveMinutes)->Unit(benchmark::kMicrosecond);

void BM_GhostTrackDecodeFiveMinutes(benchmark::State& state) {
    const std::string text = FiveMinuteRun().Encode();
    std::string why;
    for (auto _ : state)
        benchmark::DoNotOptimize(GhostTrack::Decode(text, why));
}
BENCHMARK(BM_GhostTrackDecodeFiveMinutes)->Unit(benchmark::kMicrosecond);

// One sample's pose, as the ghost asks for it every frame.
void BM_GhostTrackPoseAt(benchmark::State& state) {
    const GhostTrack track = FiveMinuteRun();
    float t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(track.At(t));
        t = t > MISSION_SECONDS ? 0 : t + 1.f / 60;
    }
}
BENCHMARK(BM_GhostTrackPoseAt);

} // namespace

// skyreel_soundgen OUT_DIR [NAME ...]: writes OUT_DIR/<NAME>.wav for the named sounds, or for
// every sound when no name is given.
// skyreel_soundgen --stats [NAME ...]: prints each sound's level table instead (peak, RMS and
// loudness in dB, DC offset, samples at the peak, energy share above the band limit).
#include "tools/soundgen/SoundStats.h"
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

void PrintStats(const std::vector<std::string>& names) {
    std::printf("%-14s %6s %8s %8s %8s %9s %6s %5s %9s\n", "sound", "secs", "peak dB", "rms dB",
                "loud dB", "dc", "@peak", "run", "above 20k");
    for (const std::string& name : names) {
        const soundgen::SoundStats s = soundgen::Measure(soundgen::BuildSound(name));
        std::printf("%-14s %6.3f %8.2f %8.2f %8.2f %9.5f %6d %5d %9.2e\n", name.c_str(), s.seconds,
                    soundgen::ToDb(s.peak), soundgen::ToDb(s.rms), s.loudness, s.dc, s.peakCount,
                    s.peakRun, s.aboveAir);
    }
}

// Each sound stands alone, so they are built side by side; the files are the same whatever the
// order. Four threads at most: the build runs other jobs beside this one.
void WriteAll(const std::vector<std::string>& names, const std::string& dir) {
    std::atomic<size_t> next{0};
    std::mutex failed;
    std::string error;
    auto work = [&] {
        for (size_t i; (i = next++) < names.size();) {
            try {
                soundgen::WriteWav(soundgen::BuildSound(names[i]), dir, names[i]);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(failed);
                if (error.empty()) error = e.what();
            }
        }
    };
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < count; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    if (!error.empty()) throw std::runtime_error(error);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: skyreel_soundgen OUT_DIR [NAME ...] | --stats [NAME ...]\n");
        return 2;
    }
    try {
        std::vector<std::string> names(argv + 2, argv + argc);
        if (names.empty())
            for (const soundgen::SoundEntry& e : soundgen::AllSounds())
                names.push_back(e.name);
        if (std::strcmp(argv[1], "--stats") == 0) {
            PrintStats(names);
            return 0;
        }
        WriteAll(names, argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skyreel_soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}

// skyreel_soundgen OUT_DIR [NAME ...]: writes OUT_DIR/<NAME>.wav for the named sounds, or for
// every sound when no name is given.
// skyreel_soundgen --stats [NAME ...]: prints each sound's level table instead (peak, RMS and
// loudness in dB, DC offset, samples at the peak, energy share above the band limit).
#include "tools/common/GeneratorMain.h"
#include "tools/soundgen/SoundStats.h"
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cstdio>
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

} // namespace

int main(int argc, char** argv) {
    tools::Generator g;
    g.tool = "skyreel_soundgen";
    g.what = "sound";
    for (const soundgen::SoundEntry& e : soundgen::AllSounds())
        g.names.push_back(e.name);
    g.write = [](const std::string& name, const std::filesystem::path& dir) {
        soundgen::WriteWav(soundgen::BuildSound(name), dir, name);
    };
    g.modeUsage = "--stats [NAME ...]";
    g.mode = [](const std::string& mode, const std::vector<std::string>& names) {
        if (mode != "--stats") {
            std::fprintf(stderr, "skyreel_soundgen: unknown option %s\n", mode.c_str());
            return 2;
        }
        PrintStats(names);
        return 0;
    };
    // Four threads at most: the build runs other jobs beside this one.
    g.threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    return tools::RunGenerator(g, argc, argv);
}

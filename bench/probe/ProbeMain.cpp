// The probe: the game's executable with a counting allocator and a watch on the frame loop, for
// the frame-time harness (bench/frames.py). It takes the game's own options after its own:
//
//   skyreel_probe [--probe-out FILE] [--probe-window FROM TO] [--probe-mark SCENE]
//                 [--probe-stop-at-mark] [--probe-finish] [--probe-digest] [--probe-trace N]
//                 [--probe-units N] [--probe-alloc-until-result] -- game options...
//
//   --probe-window FROM TO  frames [FROM, TO) are measured: wall time per frame, allocations,
//                           and (under callgrind, started with --collect-atstart=no) the
//                           instructions, collected only inside the window
//   --probe-mark SCENE      the wall-clock moment the first frame of SCENE has been drawn
//   --probe-stop-at-mark    ends the run there (start-up measurements)
//   --probe-finish          waits for the GL driver after every frame, so a frame's time is its
//                           picture's and not only its submission
//   --probe-digest          a hash of every object's pose and activity after every frame, to
//                           check that a change keeps runs identical
//   --probe-trace N         the N most frequent call stacks of our allocations in the window
//   --probe-units N         N extra planes per side in the Dogfight, that never die (growth)
//   --probe-alloc-until-result
//                           allocations are counted only up to the last frame before a
//                           mission's result (the window's end if there is none): the frame
//                           that decides it, its messages and the results screen are no
//                           steady play
//
// At the end it writes one JSON object to FILE (or stderr).
#include "CountingAllocator.h"
#include "GrowthLoad.h"
#include "app/App.h"
#include "engine/backends/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/resource.h>
#include <valgrind/callgrind.h>
#include <vector>

namespace {

struct ProbeOptions {
    std::string out;
    long from = -1, to = -1;
    std::string mark;
    bool stopAtMark = false;
    bool finish = false;
    bool digest = false;
    int trace = 0;
    int units = 0;
    bool allocUntilResult = false;
};

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
double WallNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double CpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    auto seconds = [](const timeval& t) { return t.tv_sec + 1e-6 * t.tv_usec; };
    return seconds(ru.ru_utime) + seconds(ru.ru_stime);
}

uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

class Probe final : public FrameObserver {
public:
    explicit Probe(ProbeOptions o) : o_(std::move(o)) { times_.reserve(4096); }

    void BeforeFrame(engine::Runtime& rt, long frame) override {
        sceneBefore_ = rt.activeScene().name;
        if (frame == o_.from) {
            CALLGRIND_TOGGLE_COLLECT;
            at_ = probe::Counts();
            cpuAt_ = CpuSeconds();
            probe::SetTracing(o_.trace > 0);
        }
        if (frame >= o_.from && frame < o_.to && !allocStopped_) beforeFrame_ = probe::Counts();
        start_ = Now();
    }

    bool AfterFrame(engine::Runtime& rt, engine::Platform& platform, long frame) override {
        if (o_.finish && !platform.headless()) glFinish();
        const double t = Now() - start_;
        if (frame >= o_.from && frame < o_.to) {
            times_.push_back(t);
            if (const engine::RenderDevice* d = platform.renderDevice()) {
                const engine::RenderCounts& c = d->counts();
                sums_.drawCalls += c.drawCalls;
                sums_.clears += c.clears;
                sums_.stateChanges += c.stateChanges;
                sums_.uniformWrites += c.uniformWrites;
                sums_.meshUploads += c.meshUploads;
            }
        }
        // A mission's result (its time is reported from the frame that decides it) ends the
        // counting of allocations: this frame's are not counted.
        if (o_.allocUntilResult && frame >= o_.from && frame < o_.to && !allocStopped_ &&
            engine::RunReport::fields().contains("missionTime")) {
            probe::SetTracing(false);
            allocStopped_ = true;
            allocFrames_ = frame - o_.from;
            window_ = Minus(beforeFrame_, at_);
        }
        if (frame + 1 == o_.to) {
            probe::SetTracing(false);
            if (!allocStopped_) {
                window_ = Minus(probe::Counts(), at_);
                allocFrames_ = o_.to - o_.from;
            }
            cpuWindow_ = CpuSeconds() - cpuAt_;
            windowDone_ = true;
            CALLGRIND_TOGGLE_COLLECT;
        }
        if (o_.units > 0 && frame == 1) probe::AddGrowthLoad(rt, o_.units);
        if (o_.digest) Digest(rt);
        frames_ = frame + 1;
        if (!o_.mark.empty() && markTime_ == 0 && sceneBefore_ == o_.mark &&
            rt.activeScene().name == o_.mark) {
            markTime_ = WallNow();
            markFrame_ = frame;
            if (o_.stopAtMark) return false;
        }
        return true;
    }

    void Write() const {
        nlohmann::json j;
        j["frames"] = frames_;
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        j["peakRssKb"] = ru.ru_maxrss;
        if (markTime_ > 0) {
            j["markWallTime"] = markTime_;
            j["markFrame"] = markFrame_;
        }
        if (windowDone_) {
            std::vector<double> t = times_;
            std::sort(t.begin(), t.end());
            const double n = static_cast<double>(t.size());
            double sum = 0;
            for (double v : t)
                sum += v;
            j["window"] = {{"from", o_.from}, {"to", o_.to}};
            j["frameMedianMs"] = 1e3 * t[t.size() / 2];
            j["frameMeanMs"] = 1e3 * sum / n;
            // The process's CPU time (every thread: the GL driver's rasteriser threads too) per
            // frame of the window; unlike the wall-clock figures, the machine's load hardly
            // moves it.
            j["frameCpuMs"] = 1e3 * cpuWindow_ / n;
            j["frameP90Ms"] = 1e3 * t[std::min(t.size() - 1, static_cast<size_t>(n * 0.9))];
            // What the render device was asked to do, per frame (the null device of a headless
            // run counts only what it records).
            j["drawCallsPerFrame"] = sums_.drawCalls / n;
            j["clearsPerFrame"] = sums_.clears / n;
            j["stateChangesPerFrame"] = sums_.stateChanges / n;
            j["uniformWritesPerFrame"] = sums_.uniformWrites / n;
            j["meshUploadsPerFrame"] = sums_.meshUploads / n;
            j["allocFrames"] = allocFrames_; // the frames the allocations were counted over
            j["allocsOurs"] = window_.ours;
            j["allocBytesOurs"] = window_.oursBytes;
            j["allocsCMainThread"] = window_.cMainThread;
            j["allocsCOtherThreads"] = window_.cOtherThreads;
        }
        if (o_.digest) {
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest_));
            j["digest"] = hex;
            j["digests"] = checkpoints_;
        }
        if (o_.trace > 0) {
            const probe::TracedStack* stacks = nullptr;
            size_t n = probe::TracedStacks(&stacks);
            nlohmann::json list = nlohmann::json::array();
            for (size_t i = 0; i < n && i < static_cast<size_t>(o_.trace); ++i) {
                nlohmann::json frames = nlohmann::json::array();
                for (int k = 0; k < stacks[i].depth; ++k) {
                    Dl_info info{};
                    if (dladdr(stacks[i].frames[k], &info) && info.dli_fname) {
                        char off[32];
                        std::snprintf(off, sizeof off, "0x%llx",
                                      static_cast<unsigned long long>(
                                          reinterpret_cast<uintptr_t>(stacks[i].frames[k]) -
                                          reinterpret_cast<uintptr_t>(info.dli_fbase) - 1));
                        frames.push_back(std::string(info.dli_fname) + " " + off);
                    }
                }
                list.push_back({{"count", stacks[i].count}, {"frames", frames}});
            }
            j["traces"] = list;
        }
        const std::string text = j.dump();
        FILE* f = o_.out.empty() ? stderr : std::fopen(o_.out.c_str(), "w");
        if (!f) {
            std::fprintf(stderr, "skyreel_probe: cannot write %s\n", o_.out.c_str());
            return;
        }
        std::fprintf(f, "%s\n", text.c_str());
        if (f != stderr) std::fclose(f);
    }

private:
    static probe::AllocCounts Minus(const probe::AllocCounts& a, const probe::AllocCounts& b) {
        return {a.ours - b.ours, a.cMainThread - b.cMainThread, a.cOtherThreads - b.cOtherThreads,
                a.oursBytes - b.oursBytes};
    }

    void Digest(engine::Runtime& rt) {
        uint64_t h = digest_ ? digest_ : 1469598103934665603ull;
        rt.ForEachInHierarchyOrder([&](engine::GameObject& o) {
            const bool active = o.activeInHierarchy();
            h = Fnv(h, o.name().data(), o.name().size());
            h = Fnv(h, &active, sizeof active);
            if (active) {
                const engine::Vec3 p = o.transform().position();
                const engine::Quat q = o.transform().rotation();
                h = Fnv(h, &p, sizeof p);
                h = Fnv(h, &q, sizeof q);
            }
            return true;
        });
        digest_ = h;
        if (frames_ % 600 == 0) {
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
            checkpoints_.push_back(hex);
        }
    }

    ProbeOptions o_;
    std::string sceneBefore_;
    double start_ = 0;
    std::vector<double> times_;
    probe::AllocCounts at_{}, window_{}, beforeFrame_{};
    bool allocStopped_ = false;
    long allocFrames_ = 0;
    double cpuAt_ = 0, cpuWindow_ = 0; // seconds of user + system time
    struct {
        double drawCalls = 0, clears = 0, stateChanges = 0, uniformWrites = 0, meshUploads = 0;
    } sums_;
    bool windowDone_ = false;
    long frames_ = 0;
    double markTime_ = 0;
    long markFrame_ = -1;
    uint64_t digest_ = 0;
    std::vector<std::string> checkpoints_;
};

bool ParseLong(const std::string& s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

} // namespace

int main(int argc, char** argv) {
    probe::SetMainThread();
    ProbeOptions po;
    std::vector<std::string> game;
    int i = 1;
    auto number = [&](long& out) {
        if (i + 1 >= argc || !ParseLong(argv[i + 1], out)) {
            std::fprintf(stderr, "skyreel_probe: %s needs a number\n", argv[i]);
            std::exit(2);
        }
        ++i;
    };
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        long n = 0;
        if (a == "--") {
            ++i;
            break;
        } else if (a == "--probe-out" && i + 1 < argc) {
            po.out = argv[++i];
        } else if (a == "--probe-window") {
            number(po.from);
            number(po.to);
        } else if (a == "--probe-mark" && i + 1 < argc) {
            po.mark = argv[++i];
        } else if (a == "--probe-stop-at-mark") {
            po.stopAtMark = true;
        } else if (a == "--probe-finish") {
            po.finish = true;
        } else if (a == "--probe-digest") {
            po.digest = true;
        } else if (a == "--probe-trace") {
            number(n);
            po.trace = static_cast<int>(n);
        } else if (a == "--probe-alloc-until-result") {
            po.allocUntilResult = true;
        } else if (a == "--probe-units") {
            number(n);
            po.units = static_cast<int>(n);
        } else {
            break; // the game's options start here
        }
    }
    for (; i < argc; ++i)
        game.emplace_back(argv[i]);
    std::string error;
    auto options = ParseOptions(game, error);
    if (!options) {
        std::fprintf(stderr, "skyreel_probe: %s\n", error.c_str());
        return 2;
    }
    Probe probe(po);
    const int code = RunApp(*options, &probe);
    probe.Write();
    return code;
}

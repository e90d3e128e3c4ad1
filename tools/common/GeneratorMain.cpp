/*
 * Checks a generator's command line, then either passes the names to the tool's own mode or shares
 * them out among threads that call g.write. Workers draw indices from one atomic counter, and the
 * first failure recorded under the mutex is thrown again once every thread has joined, which
 * becomes exit code 1.
 */
#include "tools/common/GeneratorMain.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tools {

namespace {

void WriteAll(const Generator& g, const std::vector<std::string>& names,
              const std::filesystem::path& dir) {
    std::atomic<size_t> next{0};
    std::mutex failed;
    std::string error;
    auto work = [&] {
        // The atomic increment gives each index to a single worker; a worker stops when its index
        // reaches names.size().
        for (size_t i; (i = next++) < names.size();) {
            try {
                // An exception leaving a std::thread would terminate the process, so it is caught
                // per item and the remaining items are still tried.
                g.write(names[i], dir);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(failed);
                if (error.empty()) error = e.what();
            }
        }
    };
    // The inner max keeps clamp's upper bound from falling below 1: 8 threads for 3 names gives 3,
    // and 0 threads gives 1.
    const unsigned count =
        std::clamp(g.threads, 1u, std::max(1u, static_cast<unsigned>(names.size())));
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < count; ++t)
        threads.emplace_back(work);
    // The calling thread is a worker too, so the loop above starts at 1.
    work();
    for (std::thread& t : threads)
        t.join();
    if (!error.empty()) throw std::runtime_error(error);
}

} // namespace

int RunGenerator(const Generator& g, int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [NAME ...]%s%s\n", g.tool.c_str(),
                     g.modeUsage.empty() ? "" : " | ", g.modeUsage.c_str());
        return 2;
    }
    std::vector<std::string> names(argv + 2, argv + argc);
    for (const std::string& n : names)
        if (std::find(g.names.begin(), g.names.end(), n) == g.names.end()) {
            std::fprintf(stderr, "%s: no %s called %s\n", g.tool.c_str(), g.what.c_str(),
                         n.c_str());
            return 1;
        }
    if (names.empty()) names = g.names;
    const std::string first = argv[1];
    try {
        if (first.rfind("--", 0) == 0) {
            if (!g.mode) {
                std::fprintf(stderr, "%s: unknown option %s\n", g.tool.c_str(), first.c_str());
                return 2;
            }
            return g.mode(first, names);
        }
        WriteAll(g, names, first);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", g.tool.c_str(), e.what());
        return 1;
    }
    return 0;
}

} // namespace tools

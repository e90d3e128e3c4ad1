/*
 * Sends each line to the installed sink, or to standard output when there is none.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    // Built on first use, so logging works even during static initialisation.
    static Log::Sink sink; // empty: standard output
    return sink;
}
} // namespace

void Log::Write(const std::string& line) {
    if (const Sink& sink = CurrentSink()) {
        sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

} // namespace engine

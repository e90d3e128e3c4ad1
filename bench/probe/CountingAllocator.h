// The probe's allocation counter: the global operator new and the C allocator of the whole
// process are replaced (in the probe executable only), so every heap allocation of a window of
// frames is counted. Allocations through operator new are the engine's and the game's ("ours":
// every standard container and std::function goes through it); those that reach malloc by
// another way come from the C libraries underneath (the GL driver, SDL, SQLite, OpenAL) and are
// counted apart, split by the thread that made them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace probe {

struct AllocCounts {
    uint64_t ours = 0;          // operator new, any thread
    uint64_t cMainThread = 0;   // malloc/calloc/realloc not under operator new, main thread
    uint64_t cOtherThreads = 0; // the same on other threads (driver workers)
    uint64_t oursBytes = 0;
};

AllocCounts Counts();
// Marks the calling thread as the main one.
void SetMainThread();

// Stack traces of our allocations while on: each distinct stack is kept with its count, in a
// fixed table (no allocation while tracing).
void SetTracing(bool on);
struct TracedStack {
    static constexpr int DEPTH = 14;
    void* frames[DEPTH];
    int depth = 0;
    uint64_t count = 0;
    uint64_t bytes = 0;
};
// The traced stacks, most frequent first; valid until the next call.
size_t TracedStacks(const TracedStack** out);

} // namespace probe

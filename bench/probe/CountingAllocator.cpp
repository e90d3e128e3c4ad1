/*
 * Replaces the global operator new and delete and the C allocator, counting each allocation before
 * passing it on to glibc. Calls through operator new add to the shared atomic totals that Counts
 * reads; calls that reach malloc, calloc or realloc directly are split by a per-thread flag. While
 * tracing is on, the main thread's unaligned operator new calls also record their call stack in a
 * fixed hash table. SetMainThread has to run on the main thread before tracing, as an unmarked
 * thread is never traced.
 */
#include "CountingAllocator.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <new>

extern "C" {
// glibc's own entry points. Going through them bypasses the malloc defined below, which would
// otherwise call itself without end.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace probe {

namespace {

std::atomic<uint64_t> g_ours{0}, g_oursBytes{0}, g_cMain{0}, g_cOther{0};
thread_local bool t_isMain = false;
thread_local bool t_inside = false; // inside our operator new or the tracer
std::atomic<bool> g_tracing{false};

constexpr size_t TABLE = 4096;
TracedStack g_table[TABLE];
// Only the marked main thread writes the table, so it needs no lock.
size_t g_used = 0;
TracedStack g_sorted[TABLE];

uint64_t HashFrames(void* const* f, int n) {
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < n; ++i) {
        h ^= reinterpret_cast<uintptr_t>(f[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// Never inlined, and operator new never tail-calls CountedNew (Counted below), so the first three
// frames are always this function, CountedNew and operator new, and the fourth is the caller.
__attribute__((noinline)) void Trace(size_t bytes) {
    constexpr int SKIP = 3;
    void* frames[TracedStack::DEPTH + SKIP];
    int n = backtrace(frames, TracedStack::DEPTH + SKIP);
    // A full capture of 17 frames leaves 14; a capture of 2 leaves depth 0 and a pointer still
    // inside the array.
    void** f = frames + std::min(n, SKIP);
    n = std::max(0, n - SKIP);
    uint64_t h = HashFrames(f, n);
    // Linear probing: a hash landing on slot 4095 tries slot 0 next. A count of 0 marks a free
    // slot. With every slot taken by other stacks, a new stack is dropped from the trace but stays
    // in the totals.
    for (size_t probeAt = 0; probeAt < TABLE; ++probeAt) {
        TracedStack& s = g_table[(h + probeAt) % TABLE];
        if (s.count == 0) {
            std::memcpy(s.frames, f, sizeof(void*) * n);
            s.depth = n;
            s.count = 1;
            s.bytes = bytes;
            ++g_used;
            return;
        }
        if (s.depth == n && std::memcmp(s.frames, f, sizeof(void*) * n) == 0) {
            ++s.count;
            s.bytes += bytes;
            return;
        }
    }
}

__attribute__((noinline)) void* CountedNew(size_t n) {
    // Only the outermost call traces and clears the flag, so allocations made by backtrace itself
    // neither recurse into Trace nor count as C ones.
    const bool outer = !t_inside;
    t_inside = true;
    g_ours.fetch_add(1, std::memory_order_relaxed);
    g_oursBytes.fetch_add(n, std::memory_order_relaxed);
    if (outer && t_isMain && g_tracing.load(std::memory_order_relaxed)) Trace(n);
    // malloc(0) may return null, which would look like a failure here.
    void* p = __libc_malloc(n ? n : 1);
    // Cleared before the throw, or a failed allocation would leave this thread's C calls uncounted
    // from then on.
    if (outer) t_inside = false;
    if (!p) throw std::bad_alloc();
    return p;
}

void* CountedAlignedNew(size_t n, size_t align) {
    g_ours.fetch_add(1, std::memory_order_relaxed);
    g_oursBytes.fetch_add(n, std::memory_order_relaxed);
    void* p = __libc_memalign(align, n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void CountC() {
    if (t_inside) return;
    (t_isMain ? g_cMain : g_cOther).fetch_add(1, std::memory_order_relaxed);
}

} // namespace

AllocCounts Counts() {
    // Four separate loads, not one snapshot: other threads may allocate in between.
    return {g_ours.load(), g_cMain.load(), g_cOther.load(), g_oursBytes.load()};
}

void SetMainThread() {
    t_isMain = true;
    // backtrace loads its unwinder on first use, which allocates: do it now, outside any window.
    void* f[4];
    backtrace(f, 4);
}

void SetTracing(bool on) {
    g_tracing = on;
}

size_t TracedStacks(const TracedStack** out) {
    size_t n = 0;
    // Sorts a copy, because moving entries within g_table would break its probe order. Nothing
    // empties the table, so counts add up over all tracing periods.
    for (const TracedStack& s : g_table)
        if (s.count) g_sorted[n++] = s;
    std::sort(g_sorted, g_sorted + n,
              [](const TracedStack& a, const TracedStack& b) { return a.count > b.count; });
    *out = g_sorted;
    return n;
}

} // namespace probe

// --- the replacements ---------------------------------------------------------------------------

namespace {
// The call stays a call (no jump into CountedNew), so the tracer's frame count holds.
inline void* Counted(size_t n) {
    void* p = probe::CountedNew(n);
    asm volatile("" : : "r"(p) : "memory");
    return p;
}
} // namespace

void* operator new(size_t n) {
    return Counted(n);
}
void* operator new[](size_t n) {
    return Counted(n);
}
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return probe::CountedNew(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    try {
        return probe::CountedNew(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(size_t n, std::align_val_t a) {
    return probe::CountedAlignedNew(n, static_cast<size_t>(a));
}
void* operator new[](size_t n, std::align_val_t a) {
    return probe::CountedAlignedNew(n, static_cast<size_t>(a));
}
void operator delete(void* p) noexcept {
    __libc_free(p);
}
void operator delete[](void* p) noexcept {
    __libc_free(p);
}
void operator delete(void* p, size_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, size_t) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    __libc_free(p);
}

extern "C" {
void* malloc(size_t n) {
    probe::CountC();
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    probe::CountC();
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    probe::CountC();
    return __libc_realloc(p, n);
}
// Frees are not counted: the totals are allocations made, not memory still held.
void free(void* p) {
    __libc_free(p);
}
}

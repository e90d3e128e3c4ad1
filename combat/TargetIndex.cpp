#include "combat/TargetIndex.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace {
// Cells at most: a field longer than this many cells gets longer cells.
constexpr int MAX_CELLS = 4096;
} // namespace

void TargetIndex::Refresh(const std::vector<engine::Ref<Target>>& units) const {
    const engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    const uint64_t phase = rt ? rt->phaseNumber() : 0;
    if (valid_ && phase == phase_) return;
    valid_ = true;
    phase_ = phase;

    float lo = 0, hi = 0;
    bool any = false;
    odd_ = false;
    for (const engine::Ref<Target>& ref : units) {
        const Target* t = ref.get();
        if (!t) continue;
        const float z = t->position().z;
        if (!std::isfinite(z)) {
            odd_ = true; // a member nowhere along z: only a walk of the list is exact
            continue;
        }
        lo = any ? std::min(lo, z) : z;
        hi = any ? std::max(hi, z) : z;
        any = true;
    }
    minZ_ = lo;
    const double span = static_cast<double>(hi) - lo;
    cellSize_ = CELL;
    if (span / CELL >= MAX_CELLS - 1)
        cellSize_ = static_cast<float>(span / (MAX_CELLS - 1)) * 1.001f;
    cells_ = any ? std::min(MAX_CELLS, static_cast<int>(span / cellSize_) + 1) : 0;

    // Room for the most cells there can be, and for twice the list (64 at least): a field that
    // fills in play then seldom makes these grow, a steady one never.
    if (start_.capacity() < static_cast<size_t>(MAX_CELLS) + 1) {
        start_.reserve(static_cast<size_t>(MAX_CELLS) + 1);
        fill_.reserve(static_cast<size_t>(MAX_CELLS) + 1);
    }
    if (cellOf_.capacity() < units.size()) {
        const size_t room = std::max<size_t>(2 * units.size(), 64);
        cellOf_.reserve(room);
        items_.reserve(room);
    }
    start_.assign(static_cast<size_t>(cells_) + 1, 0);
    cellOf_.resize(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const Target* t = units[i].get();
        const float z = t ? t->position().z : 0;
        if (!t || !std::isfinite(z)) {
            cellOf_[i] = UINT32_MAX;
            continue;
        }
        const int c = CellOf(z);
        cellOf_[i] = static_cast<uint32_t>(c);
        ++start_[static_cast<size_t>(c) + 1];
    }
    for (int c = 0; c < cells_; ++c)
        start_[c + 1] += start_[c];
    items_.resize(start_[cells_]);
    fill_.assign(start_.begin(), start_.end() - 1);
    // In list order, so every cell's list ascends.
    for (size_t i = 0; i < units.size(); ++i)
        if (cellOf_[i] != UINT32_MAX) items_[fill_[cellOf_[i]]++] = static_cast<uint32_t>(i);
}

int TargetIndex::CellOf(float z) const {
    const double c = std::floor((static_cast<double>(z) - minZ_) / cellSize_);
    return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(cells_ - 1)));
}

bool TargetIndex::Span(float zMin, float zMax, int& c0, int& c1) const {
    const float lo = zMin - SLACK, hi = zMax + SLACK;
    if (odd_ || std::isnan(lo) || std::isnan(hi)) return false;
    if (cells_ == 0 || hi < lo) {
        c0 = 0;
        c1 = -1;
        return true;
    }
    const double first = (static_cast<double>(lo) - minZ_) / cellSize_;
    const double last = (static_cast<double>(hi) - minZ_) / cellSize_;
    if (last < 0 || first >= cells_) {
        c0 = 0;
        c1 = -1;
        return true;
    }
    c0 = CellOf(lo);
    c1 = CellOf(hi);
    return true;
}

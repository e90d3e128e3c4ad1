// A side's members sorted into cells along z (the play plane's long axis), so a crew's search for
// an enemy near a point looks at the members of a few cells instead of the whole side: the cost
// of all crews' searches then grows with the units, not with their square, as a field fills.
//
// Built lazily: at the first search after the member list changed (Invalidate) or after the
// runtime entered another phase (a physics step, Update, LateUpdate). Members keep moving after
// the build, so each cell is searched with SLACK units to spare on either side: within one phase
// nothing that can be searched for moves that far (planes fly about 6 units per second; a whole
// Update phase is at most 1/3 s). A member that jumps further is re-added by whoever moves it
// (a pooled unit spawned again joins its side again), which rebuilds the index.
//
// The search visits candidates in list order, so a search that takes the first match finds the
// one a walk of the whole list would; the caller tests each candidate exactly, on its current
// position. No allocation once the buffers have grown to the side's size.
#pragma once

#include "combat/Target.h"
#include "engine/core/Ref.h"

#include <cmath>
#include <cstdint>
#include <vector>

class TargetIndex {
public:
    static constexpr float CELL = 4.0f;  // units along z
    static constexpr float SLACK = 4.0f; // see above
    // A search over more cells than this walks the whole list instead.
    static constexpr int MAX_MERGE = 32;

    void Invalidate() { valid_ = false; }

    // Offers visit(target) every live member whose z may lie within [zMin, zMax] (and some
    // outside it), in list order, until visit returns true; returns that member, or null.
    template <class F>
    Target* First(const std::vector<engine::Ref<Target>>& units, float zMin, float zMax,
                  F&& visit) const {
        Refresh(units);
        int c0 = 0, c1 = cells_ - 1;
        if (!Span(zMin, zMax, c0, c1) || c1 - c0 >= MAX_MERGE) {
            for (const engine::Ref<Target>& ref : units)
                if (Target* t = ref.get(); t && visit(*t)) return t;
            return nullptr;
        }
        // A merge of the cells' lists, each ascending by list index.
        cursor_.clear();
        for (int c = c0; c <= c1; ++c)
            if (start_[c] < start_[c + 1]) cursor_.push_back({start_[c], start_[c + 1]});
        while (!cursor_.empty()) {
            size_t best = 0;
            for (size_t k = 1; k < cursor_.size(); ++k)
                if (items_[cursor_[k].at] < items_[cursor_[best].at]) best = k;
            Cursor& cur = cursor_[best];
            Target* t = units[items_[cur.at]].get();
            if (++cur.at == cur.end) {
                cursor_[best] = cursor_.back();
                cursor_.pop_back();
            }
            if (t && visit(*t)) return t;
        }
        return nullptr;
    }

private:
    struct Cursor {
        uint32_t at, end;
    };
    void Refresh(const std::vector<engine::Ref<Target>>& units) const;
    // The cells [c0, c1] that cover [zMin - SLACK, zMax + SLACK]; false when that cannot be told
    // (a bound that is not a number), and the whole list is to be walked.
    bool Span(float zMin, float zMax, int& c0, int& c1) const;
    int CellOf(float z) const;

    mutable bool valid_ = false;
    mutable bool odd_ = false; // a member's z is not a number or infinite
    mutable uint64_t phase_ = 0;
    mutable float minZ_ = 0;
    mutable float cellSize_ = CELL;
    mutable int cells_ = 0;
    mutable std::vector<uint32_t> start_;  // cell c holds items_[start_[c] .. start_[c + 1])
    mutable std::vector<uint32_t> items_;  // list indices
    mutable std::vector<uint32_t> cellOf_; // scratch: each member's cell
    mutable std::vector<uint32_t> fill_;   // scratch
    mutable std::vector<Cursor> cursor_;   // scratch
};

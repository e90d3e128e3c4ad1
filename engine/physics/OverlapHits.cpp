/*
 * Takes a list from the spares and gives it back on destruction, so its capacity is reused.
 */
#include "engine/physics/OverlapHits.h"

#include <utility>

namespace engine {

OverlapHits::OverlapHits(std::vector<List>& spares) : spares_(&spares) {
    if (!spares.empty()) {
        list_ = std::move(spares.back()); // keeps its capacity
        spares.pop_back();
    }
    list_.clear();
}

OverlapHits::~OverlapHits() {
    // A moved-from handle has null here and returns nothing.
    if (spares_) spares_->push_back(std::move(list_));
}

OverlapHits::OverlapHits(OverlapHits&& other) noexcept
    : spares_(std::exchange(other.spares_, nullptr)), list_(std::move(other.list_)) {}

} // namespace engine

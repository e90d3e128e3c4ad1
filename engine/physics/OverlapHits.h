// Engine physics: the colliders one overlap query found, in storage lent by the physics world.
// The list goes back to the world's spares when the handle ends, so a query in steady play
// allocates nothing. Each live handle owns its own list: a query made while an earlier one is
// still being walked (a blast setting off another) gets a second list and leaves the first
// untouched. A handle must end before its world does: use it within the call that made it.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Collider;

class OverlapHits {
public:
    using List = std::vector<Collider*>;

    // Takes a spare list (or a new one when none is left) and clears it.
    explicit OverlapHits(std::vector<List>& spares);
    ~OverlapHits();
    OverlapHits(OverlapHits&& other) noexcept;
    OverlapHits(const OverlapHits&) = delete;
    OverlapHits& operator=(const OverlapHits&) = delete;
    OverlapHits& operator=(OverlapHits&&) = delete;

    List& list() { return list_; }
    const List& list() const { return list_; }
    operator const List&() const { return list_; }

    List::const_iterator begin() const { return list_.begin(); }
    List::const_iterator end() const { return list_.end(); }
    size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    Collider* operator[](size_t i) const { return list_[i]; }

private:
    std::vector<List>* spares_; // null once moved from
    List list_;
};

} // namespace engine

// Engine physics: the per-runtime world. Made on first use by Runtime::Service<PhysicsWorld>(),
// it installs the contact test as the runtime's physics-step hook, so the test runs after each
// step's FixedUpdate callbacks and never without a step.
//
// Contact test (Step), on the current poses:
//   - every pair of registered (present) colliders of different root trees, whose layers may
//     touch and whose shapes overlap, touching included;
//   - a pair not yet in the overlap set is an entry: OnTriggerEnter(other) goes to the running
//     behaviours of each collider's own object, pairs by (smaller id, larger id), the smaller
//     id's object first;
//   - an entry is skipped, and the pair dropped, when either collider has stopped being present
//     at any moment since the test, even if present again;
//   - a pair that no longer overlaps leaves silently; a collider that stops being present loses
//     every pair, so it reports a new entry at the next test if it is still overlapping.
//
// Broadphase: a uniform grid over the play plane (z across, y up), its cell about twice the
// typical collider, rebuilt at every test by a counting sort (no allocation once the lists have
// grown). A pair is looked at only in the one cell that holds the low corner of the two boxes'
// overlap, so each pair is tested once, and the cost stays linear in colliders plus real
// neighbours however full a field of fixed length gets. The layer table and the root test run
// before any shape test; the pairs found are sorted by ids, so the order of deliveries does not
// depend on the grid.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/OverlapHits.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Runtime;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The contact test and its deliveries. The runtime calls it after every physics step.
    void Step();

    // Present colliders on a layer in the mask (triggers included) whose shape comes within
    // radius of center, touching included; by ascending collider id. The list is lent from
    // this world's spares (see OverlapHits), so nested queries each get their own.
    OverlapHits OverlapSphere(Vec3 center, float radius, uint32_t layerMask) const;

    // The layer-pair table: every pair may touch until told otherwise. Symmetric.
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool LayersTouch(int a, int b) const { return ((touchMask_[a & 31] >> (b & 31)) & 1u) != 0; }

    size_t colliderCount() const { return slots_.size() - freeSlots_.size(); }
    size_t overlapCount() const { return overlaps_.size(); }

    // Collider::OnEnable / OnDisable.
    void Register(Collider& c);
    void Unregister(Collider& c);

private:
    struct Slot {
        Collider* collider = nullptr; // null when free
        physics::ColliderShape shape; // at the last test
        Bounds box;
        int layer = 0;
        const GameObject* root = nullptr;
    };
    // A present collider's box at the test, grown by the touch slop, in the play plane.
    struct BoxEntry {
        float minZ = 0, maxZ = 0, minY = 0, maxY = 0;
        uint32_t slot = 0;
        int layer = 0;
        const GameObject* root = nullptr;
    };
    // One overlapping pair, ids ascending, with the absence counts the colliders had when the
    // pair was found; a pair whose counts no longer match is gone.
    struct Pair {
        uint64_t lo, hi;
        uint64_t epochLo, epochHi;
        uint32_t slotLo, slotHi; // valid during the test that found the pair only
        bool operator<(const Pair& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
    };

    void RefreshBoxes();
    void BuildGrid();
    void FindOverlaps();
    void Deliver();
    Collider* Live(uint32_t slot, uint64_t id, uint64_t epoch) const;

    Runtime& runtime_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<BoxEntry> boxes_; // this test's present colliders, in slot order
    // The grid: cell (iz, iy) holds cellItems_[cellStart_[c] .. cellStart_[c + 1]) (indices
    // into boxes_), c = iy * gridZ_ + iz.
    std::vector<uint32_t> cellStart_, cellItems_, cellFill_;
    std::vector<float> sizes_; // scratch for the cell size
    float gridMinZ_ = 0, gridMinY_ = 0, cellSize_ = 1;
    int gridZ_ = 1, gridY_ = 1;
    std::vector<Pair> overlaps_;                       // sorted
    std::vector<Pair> found_;                          // scratch: this test's pairs
    std::vector<Pair> entries_;                        // scratch: this test's new pairs
    std::vector<Pair> next_;                           // scratch: the next overlap set
    mutable std::vector<OverlapHits::List> spareHits_; // lists of ended overlap queries
    uint32_t touchMask_[32];
    bool stepping_ = false;
};

} // namespace engine

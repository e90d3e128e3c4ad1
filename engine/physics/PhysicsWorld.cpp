#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeHooks.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>

namespace engine {

namespace {
// The grid cell of a coordinate, clamped to the grid (in float, before any conversion).
int CellOf(float v, float origin, float cell, int count) {
    return static_cast<int>(std::clamp((v - origin) / cell, 0.0f, static_cast<float>(count - 1)));
}
} // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime) {
    std::fill(std::begin(touchMask_), std::end(touchMask_), ~0u);
    RuntimeHooks::Add(runtime_, RuntimeHooks::Hook::PhysicsStep, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    // The runtime destroys every object before its services, so this finds nothing in a normal
    // teardown; a collider that outlives the world must not call back into it.
    for (Slot& s : slots_)
        if (s.collider) s.collider->world_ = nullptr;
}

// --- registration ---------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
    assert(!c.world_ && "collider registered twice");
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.collider = &c;
    c.world_ = this;
    c.slot_ = index;
}

void PhysicsWorld::Unregister(Collider& c) {
    assert(c.world_ == this && slots_[c.slot_].collider == &c);
    // Its pairs are not searched for: their recorded absence counts no longer match, so the next
    // test treats them as gone.
    slots_[c.slot_].collider = nullptr;
    freeSlots_.push_back(c.slot_);
    c.world_ = nullptr;
}

// --- layer table ----------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    a &= 31;
    b &= 31;
    if (ignore) {
        touchMask_[a] &= ~(1u << b);
        touchMask_[b] &= ~(1u << a);
    } else {
        touchMask_[a] |= 1u << b;
        touchMask_[b] |= 1u << a;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return !LayersTouch(a, b);
}

// --- the contact test -----------------------------------------------------------------------

void PhysicsWorld::RefreshBoxes() {
    // Shapes in slot order, which is close to the order the colliders were made and so to their
    // order in memory.
    boxes_.clear();
    constexpr float slop = physics::kTouchSlop;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (!s.collider) continue;
        s.collider->WriteShape(s.shape);
        s.box = physics::BoundsOf(s.shape);
        s.layer = s.collider->layer();
        s.root = &s.collider->transform().root()->gameObject();
        const Vec3 lo = s.box.center - s.box.extents, hi = s.box.center + s.box.extents;
        // A pose gone to infinity or NaN meets nothing (and must not size the grid).
        if (!std::isfinite(lo.z + hi.z + lo.y + hi.y)) continue;
        boxes_.push_back({lo.z - slop, hi.z + slop, lo.y - slop, hi.y + slop, i, s.layer, s.root});
    }
}

void PhysicsWorld::BuildGrid() {
    const size_t n = boxes_.size();
    gridZ_ = gridY_ = 1;
    cellSize_ = 1;
    if (n == 0) {
        cellStart_.assign(2, 0);
        cellItems_.clear();
        return;
    }
    // The cell: twice the median box, so a typical collider covers one to four cells and a
    // few huge ones (the ground's profile) do not set the scale.
    float minZ = boxes_[0].minZ, maxZ = boxes_[0].maxZ, minY = boxes_[0].minY,
          maxY = boxes_[0].maxY;
    sizes_.clear();
    for (const BoxEntry& b : boxes_) {
        minZ = std::min(minZ, b.minZ);
        maxZ = std::max(maxZ, b.maxZ);
        minY = std::min(minY, b.minY);
        maxY = std::max(maxY, b.maxY);
        sizes_.push_back(std::max(b.maxZ - b.minZ, b.maxY - b.minY));
    }
    std::nth_element(sizes_.begin(), sizes_.begin() + static_cast<ptrdiff_t>(n / 2), sizes_.end());
    float cell = std::max(2.0f * sizes_[n / 2], 1e-3f);
    // At most about four cells per collider: a sparse or tiny field gets larger cells.
    const float spanZ = std::max(maxZ - minZ, 1e-3f), spanY = std::max(maxY - minY, 1e-3f);
    const double maxCells = 4.0 * static_cast<double>(n) + 16.0;
    while (static_cast<double>(spanZ / cell + 1) * static_cast<double>(spanY / cell + 1) > maxCells)
        cell *= 2.0f;
    cellSize_ = cell;
    gridMinZ_ = minZ;
    gridMinY_ = minY;
    gridZ_ = static_cast<int>(spanZ / cell) + 1;
    gridY_ = static_cast<int>(spanY / cell) + 1;
    const size_t cells = static_cast<size_t>(gridZ_) * static_cast<size_t>(gridY_);

    // Counting sort of the boxes into every cell they cover.
    cellStart_.assign(cells + 1, 0);
    auto range = [&](const BoxEntry& b, int& z0, int& z1, int& y0, int& y1) {
        z0 = CellOf(b.minZ, gridMinZ_, cell, gridZ_);
        z1 = CellOf(b.maxZ, gridMinZ_, cell, gridZ_);
        y0 = CellOf(b.minY, gridMinY_, cell, gridY_);
        y1 = CellOf(b.maxY, gridMinY_, cell, gridY_);
    };
    for (const BoxEntry& b : boxes_) {
        int z0, z1, y0, y1;
        range(b, z0, z1, y0, y1);
        for (int y = y0; y <= y1; ++y)
            for (int z = z0; z <= z1; ++z)
                ++cellStart_[static_cast<size_t>(y) * gridZ_ + z + 1];
    }
    for (size_t c = 0; c < cells; ++c)
        cellStart_[c + 1] += cellStart_[c];
    cellItems_.resize(cellStart_[cells]);
    cellFill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (uint32_t i = 0; i < n; ++i) {
        int z0, z1, y0, y1;
        range(boxes_[i], z0, z1, y0, y1);
        for (int y = y0; y <= y1; ++y)
            for (int z = z0; z <= z1; ++z)
                cellItems_[cellFill_[static_cast<size_t>(y) * gridZ_ + z]++] = i;
    }
}

void PhysicsWorld::FindOverlaps() {
    found_.clear();
    const int gz = gridZ_, gy = gridY_;
    const float cell = cellSize_;
    for (int y = 0; y < gy; ++y)
        for (int z = 0; z < gz; ++z) {
            const size_t c = static_cast<size_t>(y) * gz + z;
            const uint32_t from = cellStart_[c], to = cellStart_[c + 1];
            for (uint32_t i = from; i < to; ++i) {
                const BoxEntry& a = boxes_[cellItems_[i]];
                for (uint32_t j = i + 1; j < to; ++j) {
                    const BoxEntry& b = boxes_[cellItems_[j]];
                    // One plane's wing and fuselage never report each other.
                    if (a.root == b.root || !LayersTouch(a.layer, b.layer)) continue;
                    if (a.minZ > b.maxZ || b.minZ > a.maxZ || a.minY > b.maxY || b.minY > a.maxY)
                        continue;
                    // Looked at in the cell of the overlap's low corner only: once per pair.
                    const int oz = CellOf(std::max(a.minZ, b.minZ), gridMinZ_, cell, gz);
                    const int oy = CellOf(std::max(a.minY, b.minY), gridMinY_, cell, gy);
                    if (oz != z || oy != y) continue;
                    const Slot& sa = slots_[a.slot];
                    const Slot& sb = slots_[b.slot];
                    Bounds grown = sa.box;
                    grown.extents += Vec3(physics::kTouchSlop);
                    if (!grown.Intersects(sb.box)) continue;
                    if (!physics::Overlaps(sa.shape, sb.shape)) continue;
                    const Collider* ca = sa.collider;
                    const Collider* cb = sb.collider;
                    if (ca->colliderId_ < cb->colliderId_)
                        found_.push_back({ca->colliderId_, cb->colliderId_, ca->absenceEpoch_,
                                          cb->absenceEpoch_, a.slot, b.slot});
                    else
                        found_.push_back({cb->colliderId_, ca->colliderId_, cb->absenceEpoch_,
                                          ca->absenceEpoch_, b.slot, a.slot});
                }
            }
        }
    std::sort(found_.begin(), found_.end());
}

Collider* PhysicsWorld::Live(uint32_t slot, uint64_t id, uint64_t epoch) const {
    // Still registered in the same slot and never absent since the test: a collider that left
    // has a higher absence count, and a slot taken over by another collider has another id.
    if (slot >= slots_.size()) return nullptr;
    Collider* c = slots_[slot].collider;
    return c && c->colliderId_ == id && c->absenceEpoch_ == epoch ? c : nullptr;
}

void PhysicsWorld::Deliver() {
    size_t kept = overlaps_.size();
    for (const Pair& p : entries_) {
        bool live = true;
        auto deliver = [&](uint32_t toSlot, uint64_t toId, uint64_t toEpoch, uint32_t otherSlot,
                           uint64_t otherId, uint64_t otherEpoch) {
            Collider* to = Live(toSlot, toId, toEpoch);
            Collider* other = Live(otherSlot, otherId, otherEpoch);
            if (!to || !other) {
                live = false;
                return;
            }
            // One reference captured, so the std::function holds it without allocating.
            struct Delivery {
                const PhysicsWorld& world;
                bool& live;
                uint32_t toSlot;
                uint64_t toId, toEpoch;
                uint32_t otherSlot;
                uint64_t otherId, otherEpoch;
                Collider& other;
            } d{*this, live, toSlot, toId, toEpoch, otherSlot, otherId, otherEpoch, *other};
            RuntimeHooks::ForEachRunningBehaviour(runtime_, to->gameObject(), [&d](Behaviour& b) {
                // A handler before this one may have ended either side (a bullet that hit).
                if (!d.live) return;
                if (!d.world.Live(d.toSlot, d.toId, d.toEpoch) ||
                    !d.world.Live(d.otherSlot, d.otherId, d.otherEpoch)) {
                    d.live = false;
                    return;
                }
                b.OnTriggerEnter(d.other);
            });
            if (!Live(toSlot, toId, toEpoch) || !Live(otherSlot, otherId, otherEpoch)) live = false;
        };
        deliver(p.slotLo, p.lo, p.epochLo, p.slotHi, p.hi, p.epochHi);
        if (live) deliver(p.slotHi, p.hi, p.epochHi, p.slotLo, p.lo, p.epochLo);
        if (live) overlaps_.push_back(p);
    }
    // Both halves are sorted; the set stays sorted for the next test's merge. Merged into the
    // scratch list, not in place: std::inplace_merge takes a buffer from the heap every time.
    const auto middle = overlaps_.begin() + static_cast<ptrdiff_t>(kept);
    next_.clear();
    std::merge(overlaps_.begin(), middle, middle, overlaps_.end(), std::back_inserter(next_));
    overlaps_.swap(next_);
}

void PhysicsWorld::Step() {
    assert(!stepping_ && "contact test started from inside a contact delivery");
    stepping_ = true;
    RefreshBoxes();
    BuildGrid();
    FindOverlaps();

    // Split this test's pairs into those already in the set (same pair, both colliders present
    // throughout) and new entries. Pairs of the old set that were not found again drop out.
    next_.clear();
    entries_.clear();
    size_t k = 0;
    for (const Pair& f : found_) {
        while (k < overlaps_.size() && overlaps_[k] < f)
            ++k;
        const bool known = k < overlaps_.size() && !(f < overlaps_[k]) &&
                           overlaps_[k].epochLo == f.epochLo && overlaps_[k].epochHi == f.epochHi;
        (known ? next_ : entries_).push_back(f);
    }
    overlaps_.swap(next_);
    Deliver();
    stepping_ = false;
}

// --- queries --------------------------------------------------------------------------------

OverlapHits PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t layerMask) const {
    OverlapHits hits(spareHits_);
    OverlapHits::List& out = hits.list();
    physics::ColliderShape shape;
    const float reach = radius + physics::kTouchSlop;
    for (const Slot& s : slots_) {
        Collider* c = s.collider;
        if (!c || !((layerMask >> c->layer()) & 1u)) continue;
        c->WriteShape(shape); // current pose, not the one of the last test
        if (physics::DistanceTo(shape, center) <= reach) out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
        return a->colliderId() < b->colliderId();
    });
    return hits;
}

} // namespace engine

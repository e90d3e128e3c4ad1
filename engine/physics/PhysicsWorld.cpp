#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeHooks.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cassert>

namespace engine {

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
    // A reused slot may still be in the sweep list at its old place; the sort moves it.
    if (!s.inSweep) {
        s.inSweep = true;
        sweep_.push_back({0, 0, index, 0, nullptr});
    }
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

void PhysicsWorld::RefreshSweep() {
    std::erase_if(sweep_, [this](const SweepEntry& e) {
        Slot& s = slots_[e.slot];
        if (s.collider) return false;
        s.inSweep = false;
        return true;
    });
    // Shapes in slot order, which is close to the order the colliders were made and so to their
    // order in memory; reading them in z order instead costs a cache miss per collider.
    for (Slot& s : slots_) {
        if (!s.collider) continue;
        s.collider->WriteShape(s.shape);
        s.box = physics::BoundsOf(s.shape);
        s.layer = s.collider->layer();
        s.root = &s.collider->transform().root()->gameObject();
    }
    for (SweepEntry& e : sweep_) {
        const Slot& s = slots_[e.slot];
        e.minZ = s.box.center.z - s.box.extents.z;
        e.maxZ = s.box.center.z + s.box.extents.z;
        e.layer = s.layer;
        e.root = s.root;
    }
}

void PhysicsWorld::SortSweep() {
    // Insertion sort: the list was sorted at the last test and poses moved a little since, so
    // each entry moves a few places at most.
    for (size_t i = 1; i < sweep_.size(); ++i) {
        const SweepEntry e = sweep_[i];
        size_t j = i;
        for (; j > 0 && sweep_[j - 1].minZ > e.minZ; --j)
            sweep_[j] = sweep_[j - 1];
        sweep_[j] = e;
    }
}

void PhysicsWorld::FindOverlaps() {
    found_.clear();
    const size_t n = sweep_.size();
    for (size_t i = 0; i < n; ++i) {
        const SweepEntry& a = sweep_[i];
        const float reach = a.maxZ + physics::kTouchSlop;
        for (size_t j = i + 1; j < n && sweep_[j].minZ <= reach; ++j) {
            const SweepEntry& b = sweep_[j];
            // One plane's wing and fuselage never report each other.
            if (a.root == b.root || !LayersTouch(a.layer, b.layer)) continue;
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
            RuntimeHooks::ForEachRunningBehaviour(runtime_, to->gameObject(), [&](Behaviour& b) {
                // A handler before this one may have ended either side (a bullet that hit).
                if (!live) return;
                if (!Live(toSlot, toId, toEpoch) || !Live(otherSlot, otherId, otherEpoch)) {
                    live = false;
                    return;
                }
                b.OnTriggerEnter(*other);
            });
            if (!Live(toSlot, toId, toEpoch) || !Live(otherSlot, otherId, otherEpoch)) live = false;
        };
        deliver(p.slotLo, p.lo, p.epochLo, p.slotHi, p.hi, p.epochHi);
        if (live) deliver(p.slotHi, p.hi, p.epochHi, p.slotLo, p.lo, p.epochLo);
        if (live) overlaps_.push_back(p);
    }
    // Both halves are sorted; the set stays sorted for the next test's merge.
    std::inplace_merge(overlaps_.begin(), overlaps_.begin() + static_cast<ptrdiff_t>(kept),
                       overlaps_.end());
}

void PhysicsWorld::Step() {
    assert(!stepping_ && "contact test started from inside a contact delivery");
    stepping_ = true;
    RefreshSweep();
    SortSweep();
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

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius,
                                                   uint32_t layerMask) const {
    std::vector<Collider*> out;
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
    return out;
}

} // namespace engine

#include "engine/core/Object.h"

#include <cassert>

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// One registry for the whole process: handles are stored in templates, statics and scene data,
// all of which may outlive a single runtime in tests.
struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

Object::Object() {
    Registry& r = registry();
    uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    Slot& slot = r.slots[index];
    slot.object = this;
    id_ = {index, slot.generation};
    ++r.live;
}

Object::~Object() {
    Registry& r = registry();
    Slot& slot = r.slots[id_.index];
    assert(slot.object == this);
    slot.object = nullptr;
    // Skip generation 0 on wrap-around: it is reserved for "none".
    if (++slot.generation == 0) slot.generation = 1;
    r.freeSlots.push_back(id_.index);
    --r.live;
}

Object* Object::Resolve(ObjectId id) {
    if (!id) return nullptr;
    Registry& r = registry();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    if (slot.generation != id.generation) return nullptr;
    if (slot.object && slot.object->removed_) return nullptr;
    return slot.object;
}

size_t Object::LiveCount() {
    return registry().live;
}

} // namespace engine

// Engine core: the base of everything that lives in a scene (objects and their components) and
// the generation-checked handles that refer to them. A handle to something that has been removed
// reads as none, so no reference outlives what it points at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Index into the object registry plus the generation of the slot when the handle was taken.
// A removed object bumps its slot's generation, so every older handle stops resolving.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 is never a live generation: a default id is none
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return generation != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

    // Marked by Destroy: still running and still found until the end of the frame.
    bool destroyMarked() const { return destroyMarked_; }
    // Detached from the scene by a completed destruction; memory is freed at the frame's end.
    bool removed() const { return removed_; }

    // The live object behind an id, or null once it has been removed.
    static Object* Resolve(ObjectId id);
    // Number of live registered objects (for leak checks in tests and benchmarks).
    static size_t LiveCount();

private:
    friend class Runtime;
    ObjectId id_;
    bool destroyMarked_ = false;
    bool removed_ = false;
};

} // namespace engine

// Engine core: weak references between scene things. A Ref reads as none once its target has
// been removed (destroyed at a frame's end, or destroyed at once), so game code can keep
// references in fields without caring who outlives whom.
#pragma once

#include "engine/core/Object.h"

#include <cstddef>

namespace engine {

class Transform;
class GameObject;

// How a Ref<T> maps between the registered object and the T it hands out. Components and game
// objects are registered themselves; a transform is reached through its game object.
template <class T>
struct RefTraits {
    static T* From(Object* o) { return static_cast<T*>(o); }
    static Object* To(T* t) { return t; }
};

template <>
struct RefTraits<Transform> {
    static Transform* From(Object* o);
    static Object* To(Transform* t);
};

template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) id_ = RefTraits<T>::To(target)->id();
    }

    T* get() const {
        Object* o = Object::Resolve(id_);
        return o ? RefTraits<T>::From(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    // Binds to an already type-checked object (the loader and template copies use this).
    static Ref FromObject(Object* o) {
        Ref r;
        if (o) r.id_ = o->id();
        return r;
    }
    Object* object() const { return Object::Resolve(id_); }

private:
    ObjectId id_;
};

template <class T>
bool operator==(const Ref<T>& a, const Ref<T>& b) {
    return a.get() == b.get();
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.get() == nullptr;
}

} // namespace engine

// Engine core: a component, the part of an object that the reflection table describes. Behaviours
// (engine/core/Behaviour.h) are the components with a lifecycle.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

#include <string>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    using Super = void;
    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }
    static void ReflectFields(Reflector<Component>& r);

    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Makes ahead of time what the component's first wake-up would otherwise make (a cache, a
    // mesh, room in a list), for a copy made before it is needed: a pool's spare, made at load,
    // so that play allocates nothing when it is taken and woken. Runs nothing else (no
    // callback, event or sound) and changes nothing a run reports or shows: the component then
    // behaves exactly as one that was never prepared.
    virtual void PrepareAhead() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
};

namespace detail {
// T declares its own type entry (SKY_COMPONENT): every object that is a T then reports T's
// entry or one derived from it, so the entry's base chain answers "is it a T?".
template <class T>
concept HasOwnTypeEntry = std::is_base_of_v<Component, T> && requires {
    requires std::is_same_v<decltype(&T::GetType), const TypeInfo& (T::*)() const>;
};
} // namespace detail

// The component as a T, or null. By the type table (a few pointer compares up the base chain)
// when T has its own entry; by dynamic_cast otherwise (interfaces, classes without an entry).
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    if constexpr (detail::HasOwnTypeEntry<std::remove_const_t<T>>)
        return c->GetType().Is(std::remove_const_t<T>::StaticType()) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<const T>(const_cast<Component*>(c));
}

} // namespace engine

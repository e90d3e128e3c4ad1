// Engine core: components and behaviours. A behaviour is "running" while its enabled flag is
// set, its object is active in hierarchy and it has not been removed; the runtime calls its
// lifecycle in the order documented in Runtime.h.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

#include <string>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class Collider;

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

private:
    friend class GameObject;
    friend class Runtime;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
};

class Behaviour : public Component {
    SKY_COMPONENT(Behaviour, Component)

public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // Enabled, on an object active in hierarchy, not removed.
    bool isActiveAndEnabled() const { return running_; }
    bool started() const { return started_; }
    bool awoken() const { return awoken_; }

    // Lifecycle, in the runtime's order (see Runtime.h for the frame).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // A collider of this object began to overlap another one (trigger or solid alike).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    // Called for behaviours on a camera's object around that camera's rendering.
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}

    // Delayed calls by the name of an operation registered with the reflection table
    // (r.Method("Finish", &Scenario::Finish)); delay in scaled seconds.
    void Invoke(const std::string& method, float delay);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

private:
    friend class Runtime;
    bool enabled_ = true;
    bool running_ = false;
    bool awoken_ = false;
    bool started_ = false;
    uint64_t enabledPhase_ = 0; // phase in which it last became running
    uint64_t creationSeq_ = 0;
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

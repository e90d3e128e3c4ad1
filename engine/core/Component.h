// Engine core: a component, the part of an object that the reflection table describes. Behaviours
// (engine/core/Behaviour.h) are the components with a lifecycle.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

#include <string>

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

private:
    friend class GameObject;
    friend class Runtime;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
};

} // namespace engine

// Engine core: scene objects. An object has a name, a tag, a layer (0..31, shared by rendering
// and physics), an active flag and an ordered list of components; its node is its Transform.
// Objects are made and destroyed through the Runtime (GameObject::Create, Runtime::Destroy).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // An empty object, a root of the active scene after its existing roots.
    static GameObject* Create(const std::string& name = "GameObject");

    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer & 31; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the enable/disable callbacks of the subtree inside the call; writing the current
    // value does nothing.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // The scene (or template store) the object's root belongs to.
    Scene* scene() const;
    bool isTemplate() const; // inside a resource template: never active in hierarchy

    // --- components
    template <class T>
    T* AddComponent() {
        auto* c = new T();
        AttachComponent(c);
        return c;
    }
    Component* AddComponent(const TypeInfo& type); // null for an abstract kind
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // On this object: the first (or all) of a class, enabled or not, even when inactive.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    Component* GetComponent(const TypeInfo& type) const;

    // This object and its descendants in hierarchy order; objects not active in hierarchy (and
    // their subtrees) are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const GameObject& o) {
            for (auto& c : o.components_)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object and its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    // Pre-order walk; the visitor returns false to stop.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (Transform* c : transform_.children())
            if (!c->gameObject().VisitSubtree(includeInactive, visit)) return false;
        return true;
    }

    int rootIndex() const; // index among the roots of its scene, -1 for a child

private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    explicit GameObject(const std::string& name);
    ~GameObject() override;

    void AttachComponent(Component* c);
    void Reparent(Transform* parent);
    void RefreshActiveInHierarchy(bool notify);

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool kept_ = false;
    Scene* scene_ = nullptr; // set on roots only
    size_t rootIndex_ = 0;   // place among scene_->roots, kept by Scene
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

} // namespace engine

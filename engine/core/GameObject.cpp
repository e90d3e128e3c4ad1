/*
 * Keeps three things about an object consistent as it is created, switched and moved: its place in
 * the hierarchy, its cached active state and its component list. Only a root stores its scene, so
 * a child finds it by climbing parents. Reparenting and switching recompute the cached flag down
 * the subtree first, then call the runtime hooks, so the hooks see the finished state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeHooks.h"

#include <algorithm>
#include <cassert>

namespace engine {

// --- GameObject -------------------------------------------------------------------------------

GameObject::GameObject(const std::string& name) : name_(name), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) {
    return Runtime::Current().CreateObject(name);
}

Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent())
        t = t->parent();
    return t->gameObject().scene_;
}

bool GameObject::isTemplate() const {
    Scene* s = scene();
    return s && s->kind == Scene::Kind::Templates;
}

// A child's stored rootIndex_ may be left over from when it was a root, so it is not returned.
int GameObject::rootIndex() const {
    if (transform_.parent() || !scene_) return -1;
    return static_cast<int>(rootIndex_);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) return nullptr;
    Component* c = type.create();
    AttachComponent(c);
    return c;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->GetType().Is(type)) return c.get();
    return nullptr;
}

void GameObject::AttachComponent(Component* c) {
    // The owner pointer is set and the list takes ownership before the hook runs, so code reached
    // from it can already use both.
    c->gameObject_ = this;
    components_.emplace_back(c);
    RuntimeHooks::ComponentAttached(Runtime::Current(), *c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only activeSelf_ changes: the hierarchy flag stays false and no
    // hook runs.
    bool before = activeInHierarchy_;
    RefreshActiveInHierarchy(false);
    if (before != activeInHierarchy_)
        RuntimeHooks::ActivationChanged(Runtime::Current(), *this, activeInHierarchy_);
}

// Reads the parent's cached flag, so it must run from the top down; each object is settled before
// its children.
void GameObject::RefreshActiveInHierarchy(bool) {
    const Transform* p = transform_.parent();
    bool parentActive;
    if (p)
        parentActive = p->gameObject().activeInHierarchy_;
    else
        parentActive = scene_ && scene_->kind != Scene::Kind::Templates;
    activeInHierarchy_ = activeSelf_ && parentActive;
    for (Transform* c : transform_.children())
        c->gameObject().RefreshActiveInHierarchy(false);
}

void GameObject::Reparent(Transform* parent) {
    // Leave the old place: a parent's child list or a scene's roots.
    Scene* oldScene = scene();
    if (transform_.parent()) {
        transform_.Detach();
    } else if (scene_) {
        scene_->RemoveRoot(this);
    }
    scene_ = nullptr;
    if (parent) {
        transform_.Attach(parent);
    } else {
        // oldScene was read before detaching: afterwards the climb would stop at this object,
        // whose scene_ is null. An object without a scene joins the active one.
        scene_ = oldScene ? oldScene : &Runtime::Current().activeScene();
        scene_->AddRoot(this);
    }
    RuntimeHooks::SubtreeMoved(Runtime::Current(), *this);
    bool before = activeInHierarchy_;
    RefreshActiveInHierarchy(false);
    if (before != activeInHierarchy_)
        RuntimeHooks::ActivationChanged(Runtime::Current(), *this, activeInHierarchy_);
}

} // namespace engine

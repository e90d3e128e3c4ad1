#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>

namespace engine {

// --- Component / Behaviour ------------------------------------------------------------------

const TypeInfo& Component::StaticType() {
    static const TypeInfo& info = detail::RegisterType<Component>("Component", __FILE__);
    return info;
}
void Component::ReflectFields(Reflector<Component>&) {}

SKY_REFLECT(Behaviour) {
    r.Abstract();
    SKY_FIELD(enabled_);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& t) const {
    return gameObject_->tag() == t;
}

void Behaviour::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject_ && !removed()) Runtime::Current().OnBehaviourEnabledChanged(*this);
}

void Behaviour::Invoke(const std::string& method, float delay) {
    Runtime::Current().Schedule(*this, method, delay);
}
void Behaviour::CancelInvoke(const std::string& method) {
    Runtime::Current().CancelScheduled(*this, &method);
}
void Behaviour::CancelInvoke() {
    Runtime::Current().CancelScheduled(*this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& method) const {
    return Runtime::Current().IsScheduled(*this, method);
}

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
    c->gameObject_ = this;
    components_.emplace_back(c);
    Runtime::Current().OnComponentAttached(*c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool before = activeInHierarchy_;
    RefreshActiveInHierarchy(false);
    if (before != activeInHierarchy_)
        Runtime::Current().OnActivationChanged(*this, activeInHierarchy_);
}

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
        scene_ = oldScene ? oldScene : &Runtime::Current().activeScene();
        scene_->AddRoot(this);
    }
    Runtime::Current().NotifySubtreeMoved(*this);
    bool before = activeInHierarchy_;
    RefreshActiveInHierarchy(false);
    if (before != activeInHierarchy_)
        Runtime::Current().OnActivationChanged(*this, activeInHierarchy_);
}

} // namespace engine

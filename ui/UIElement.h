// The base of every UI piece: a scene object under the UI camera that can be shown or hidden,
// has a depth that orders it for touches, and registers with the touch router above it.
//
// Shown = object layer 8 (rendered by the UI camera), hidden = layer 9 (rendered by no camera).
// Hiding does not disable the object: a hidden element stays registered and keeps running; the
// controls' own Contains refuses it in hit-testing.
//
// Depth = local z × RATIO, rounded to the nearest integer (halves to even): local z 0.034 is
// depth 3; depth −5 is local z −0.05. A smaller depth is offered touches first.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class UIEventSource;

class UIElement : public engine::Behaviour {
    SKY_COMPONENT(UIElement, engine::Behaviour)

    static constexpr float RATIO = 100.0f;
    static constexpr int UI_LAYER = 8;
    static constexpr int INVISIBLE_LAYER = 9;

    engine::Transform& uiTransform() const { return transform(); }

    engine::Transform* parent() const { return transform().parent(); }
    // Unregisters, re-parents (keeping the world pose), registers with the new parent's source.
    void setParent(engine::Transform* parent);

    engine::Vec3 localPosition() const { return transform().localPosition(); }
    void setLocalPosition(engine::Vec3 p) { transform().setLocalPosition(p); }
    engine::Quat localRotation() const { return transform().localRotation(); }
    void setLocalRotation(engine::Quat q) { transform().setLocalRotation(q); }
    engine::Vec3 position() const { return transform().position(); }
    void setPosition(engine::Vec3 p) { transform().setPosition(p); }
    engine::Quat rotation() const { return transform().rotation(); }
    void setRotation(engine::Quat q) { transform().setRotation(q); }
    engine::Vec3 scale() const { return transform().localScale(); }
    void setScale(engine::Vec3 s) { transform().setLocalScale(s); }

    // True unless the object is on the invisible layer.
    virtual bool show() const;
    virtual void setShow(bool value);
    virtual int depth() const;
    virtual void setDepth(int value);

    // Listener elements only: with the source on the parent object, if any.
    void Register();
    void Unregister();

    // Destroys the element's object (deferred to the frame's end) if it still exists.
    void Destroy();
    // A copy of the element's object at that world pose; the copy's UIElement.
    UIElement* Instantiate(engine::Vec3 position, engine::Quat rotation);

    // Overrides must call these so registration follows the enabled state.
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }

    // The component implementing UIEventSource on an object, or null.
    static UIEventSource* SourceOn(engine::GameObject& object);
};

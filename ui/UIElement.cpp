/*
 * Stores visibility and depth in the scene object itself, as its layer and local z, and links
 * listener elements to the router on their parent object. The router is looked up through the
 * current parent on each call, so a parent change has to sit between Unregister and Register, as
 * in setParent.
 */
#include "ui/UIElement.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "ui/UIEventListener.h"
#include "ui/UIEventSource.h"

#include <cmath>

SKY_REFLECT(UIElement) {}

UIEventSource* UIElement::SourceOn(engine::GameObject& object) {
    for (auto& c : object.components())
        if (auto* s = dynamic_cast<UIEventSource*>(c.get())) return s;
    return nullptr;
}

void UIElement::setParent(engine::Transform* parent) {
    // Must come before SetParent: afterwards parent() is the new one and the old source would keep
    // the listener.
    Unregister();
    transform().SetParent(parent);
    Register();
}

bool UIElement::show() const {
    return gameObject().layer() != INVISIBLE_LAYER;
}

void UIElement::setShow(bool value) {
    gameObject().setLayer(value ? UI_LAYER : INVISIBLE_LAYER);
}

int UIElement::depth() const {
    return engine::math::RoundToEven(transform().localPosition().z * RATIO);
}

void UIElement::setDepth(int value) {
    engine::Vec3 p = transform().localPosition();
    // The inverse of depth(): 3 becomes 0.03, which reads back as 3.
    p.z = static_cast<float>(value) / RATIO;
    transform().setLocalPosition(p);
}

void UIElement::Register() {
    // UIEventListener is not a base of this class, so only a run-time cast finds it in subclasses
    // that inherit both.
    auto* listener = dynamic_cast<UIEventListener*>(this);
    if (!listener || !parent()) return;
    if (UIEventSource* s = SourceOn(parent()->gameObject())) s->AddListener(listener);
}

void UIElement::Unregister() {
    auto* listener = dynamic_cast<UIEventListener*>(this);
    if (!listener || !parent()) return;
    if (UIEventSource* s = SourceOn(parent()->gameObject())) s->RemoveListener(listener);
}

void UIElement::Destroy() {
    if (!gameObject().destroyMarked()) engine::Destroy(&gameObject());
}

UIElement* UIElement::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    return engine::Runtime::Current().Instantiate(*this, position, rotation);
}

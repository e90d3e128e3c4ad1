#include "core/AObject.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(AObject) {}

engine::Transform& AObject::goTransform() const {
    // A node lives exactly as long as its object, and so as long as this behaviour.
    if (!goTransform_) goTransform_ = &transform();
    return *goTransform_;
}

bool AObject::show() const {
    return gameObject().activeSelf();
}

void AObject::setShow(bool value) {
    if (gameObject().activeSelf() != value) gameObject().SetActive(value);
}

bool AObject::GetTick(int n) {
    bool due = n == 0 ? tick == 0 : tick % n == 0;
    ++tick;
    return due;
}

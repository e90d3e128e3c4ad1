/*
 * Separates touch input from stick motion: the touch calls record the offset and place or show the
 * base at once, while FixedUpdate moves the stick toward StickTarget. After a release the base is
 * back immediately and the stick follows over later steps.
 */
#include "ui/UIJoystickViewMove.h"

#include "core/Utils.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <algorithm>

using engine::Vec3;

SKY_REFLECT(UIJoystickViewMove) {
    SKY_FIELD(radius);
    SKY_FIELD(smooth);
    SKY_FIELD(background);
    SKY_FIELD(stick);
    SKY_FIELD(hideBackground);
}

void UIJoystickViewMove::Start() {
    if (UIView* b = background.get()) {
        sourceLocation = b->localPosition();
        if (hideBackground) b->setShow(false);
    }
}

void UIJoystickViewMove::UpdateStickLocation(Vec3 offset) {
    direction = offset;
    if (hideBackground)
        if (UIView* b = background.get()) b->setShow(true);
}

void UIJoystickViewMove::UpdateLocation(Vec3 location) {
    if (UIView* b = background.get()) b->setLocalPosition(location);
}

void UIJoystickViewMove::ResetLocation() {
    direction = Vec3(0);
    if (UIView* b = background.get()) {
        b->setLocalPosition(sourceLocation);
        if (hideBackground) b->setShow(false);
    }
}

Vec3 UIJoystickViewMove::StickTarget() const {
    // The unit vector of the flat part, scaled by the length of the whole offset (z included).
    Vec3 flat = engine::math::Normalize(Vec3(direction.x, direction.y, 0));
    // With radius 50, the offset (60, 80, 0) has length 100 and gives (30, 40, 0), while (6, 8, 0)
    // is within the radius and keeps its length.
    return flat * std::clamp(glm::length(direction), 0.0f, radius);
}

void UIJoystickViewMove::FixedUpdate() {
    UIView* s = stick.get();
    if (!s) return;
    // Capped at 1 so a large step cannot carry the stick past its target.
    const float t = std::clamp(engine::Time::fixedDeltaTime() * smooth, 0.0f, 1.0f);
    s->setLocalPosition(Utils::Vector3Lerp(s->localPosition(), StickTarget(), t));
}

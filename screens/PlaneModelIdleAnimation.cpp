/*
 * Keeps a resting model in motion by overwriting its local y and local rotation every frame. Start
 * records the resting height, and Update adds the sine to that and not to the current y, so the
 * bob does not drift.
 */
#include "screens/PlaneModelIdleAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <cmath>

SKY_REFLECT(PlaneModelIdleAnimation) {
    SKY_FIELD(plane).Required("the model it moves");
    SKY_FIELD(speed);
    SKY_FIELD(scale);
    SKY_FIELD(rotateAngle);
    SKY_FIELD(rotateSpeed);
    SKY_FIELD(rotateDirection);
}

void PlaneModelIdleAnimation::Start() {
    if (engine::Transform* p = plane.get()) defaulHeight = p->localPosition().y;
}

void PlaneModelIdleAnimation::Update() {
    engine::Transform* p = plane.get();
    if (!p) return;
    timer += engine::Time::deltaTime() * speed;
    engine::Vec3 at = p->localPosition();
    at.y = defaulHeight + std::sin(timer) * scale;
    p->setLocalPosition(at);
    // PingPong runs from 0 to rotateAngle and back; taking off half turns 10 degrees into a swing
    // from -5 to 5.
    const float swing =
        engine::math::PingPong(engine::Time::time() * rotateSpeed, rotateAngle) - rotateAngle / 2;
    p->setLocalRotation(engine::math::Euler(rotateDirection * swing));
}

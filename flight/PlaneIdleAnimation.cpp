/*
 * Eases the model's local rotation toward a bank angle proportional to the movement's steering y.
 */
#include "flight/PlaneIdleAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(PlaneIdleAnimation) {
    SKY_FIELD(movement).Required("the model banks with a movement");
    SKY_FIELD(rotateAngle);
    SKY_FIELD(rotateSpeed);
    SKY_FIELD(rotateDirection);
}

void PlaneIdleAnimation::OnEnable() {
    setLocalRotation(engine::math::Identity());
}

void PlaneIdleAnimation::Update() {
    const Movement* m = movement.get();
    if (!m) return;
    engine::Quat target = engine::math::Euler(rotateDirection * (m->steering().y * rotateAngle));
    // The share is of the remaining turn: 0.02 s at rotateSpeed 5 covers a tenth, so the bank
    // slows as it nears the target.
    setLocalRotation(
        engine::math::Slerp(localRotation(), target, engine::Time::deltaTime() * rotateSpeed));
}

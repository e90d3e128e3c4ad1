/*
 * Start fixes the two end directions from the object's starting up direction; Update slerps
 * between them from game time alone, so no error builds up from frame to frame.
 */
#include "world/PingPongRotateAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

SKY_REFLECT(PingPongRotateAnimation) {
    SKY_FIELD(rotateAngle);
    SKY_FIELD(rotateSpeed);
}

void PingPongRotateAnimation::Start() {
    engine::Vec3 up = normal();
    vectorStart = engine::math::Rotate(engine::math::Euler(rotateAngle, 0, 0), up);
    vectorEnd = engine::math::Rotate(engine::math::Euler(-rotateAngle, 0, 0), up);
}

void PingPongRotateAnimation::Update() {
    // With rotateSpeed 1, t is 0.5 at 0.5 s, 1 at 1 s and 0.5 again at 1.5 s.
    float t = engine::math::PingPong(engine::Time::time() * rotateSpeed, 1);
    setNormal(engine::math::Slerp(vectorStart, vectorEnd, t));
}

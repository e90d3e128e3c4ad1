/*
 * Moves a pickup through two states, rising and then bobbing, and sways its model independently of
 * them. Enabling rewinds the timer and state, while Start fixes the two sway directions that
 * Update blends between.
 */
#include "world/BonusFlyAnimation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <cmath>

SKY_REFLECT(BonusFlyAnimation) {
    SKY_FIELD(view);
    SKY_FIELD(force);
    SKY_FIELD(maxHeight);
    SKY_FIELD(randomHeight);
    SKY_FIELD(heightInterval);
    SKY_FIELD(rotateAngle);
    SKY_FIELD(rotateSpeed);
    SKY_FIELD(driftSpeed);
    SKY_FIELD(driftScale);
    r.Method("Reset", &BonusFlyAnimation::Reset);
    r.Validator([](const BonusFlyAnimation& a, std::vector<std::string>& problems) {
        if (a.randomHeight && a.heightInterval.min > a.heightInterval.max)
            problems.push_back("heightInterval: min is above max");
    });
}

void BonusFlyAnimation::Reset() {
    timer = 0;
    // The draw overwrites maxHeight but leaves the position alone, so an object re-enabled above
    // its new height skips the rise.
    if (randomHeight) maxHeight = heightInterval.random();
    state = 0;
}

void BonusFlyAnimation::OnEnable() {
    Reset();
}

void BonusFlyAnimation::Start() {
    engine::Transform* v = view.get();
    engine::Vec3 up = v ? v->up() : engine::Vec3(0, 1, 0);
    // Taken once, because Update keeps overwriting the model's up. An angle of 15 puts the two
    // ends 30 degrees apart.
    vectorStart = engine::math::Rotate(engine::math::Euler(rotateAngle, 0, 0), up);
    vectorEnd = engine::math::Rotate(engine::math::Euler(-rotateAngle, 0, 0), up);
}

void BonusFlyAnimation::Update() {
    float dt = engine::Time::deltaTime();
    if (state == 0) {
        if (position().y < maxHeight)
            setPosition(position() + force * dt);
        else
            state = 1;
    } else {
        timer += dt * driftSpeed;
        engine::Vec3 p = position();
        // Computed from maxHeight rather than added to y, so any overshoot of the last rising step
        // is dropped. With maxHeight 5 and driftScale 2 the bob stays between 5 and 7.
        p.y = maxHeight + std::abs(std::sin(timer)) * driftScale;
        setPosition(p);
    }
    if (engine::Transform* v = view.get()) {
        float t = engine::math::PingPong(engine::Time::time() * rotateSpeed, 1);
        v->setUp(engine::math::Slerp(vectorStart, vectorEnd, t));
    }
}
